#pragma once

#include <QString>

/// What the device keeps of a signed-in visitor's account. The password is no part of it.
struct RegisteredUser
{
    QString regID;
    QString fullName;
    QString fName;
    QString lName;
    QString email;
    QString company;
    QString city;
    QString state;
    QString country;
    QString allowExhContact;
};
