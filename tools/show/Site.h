#pragma once

class QString;
class ShowDatabase;

/// Makes what the show server serves, laid out below `site` as its addresses are: the web pages, and every
/// picture that a row names unless the name starts with "missing". The deck's own pictures go into `package`
/// too.
void makeSite(ShowDatabase& database, const QString& site, const QString& package);
