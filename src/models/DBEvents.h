/*
 * Names the outcomes that listeners of the database model can subscribe to, as compile-time
 * constants. DBModel inherits the struct, so its request methods use the constants unqualified and
 * pass them on to ask(), call() and the reading variants of both. Those run the statement, raise
 * the event with its rows and only then answer the request. A statement that fails still raises
 * its event, with no rows; DELETE_LOG is the exception. Requests that concern only their caller
 * pass DBModel's NoEvent instead and have no constant here.
 */
#pragma once

#include "globals/EventDispatcher.h"

/// The types of the events that the database model raises.
struct DBEvents
{
    /// The named commands are loaded: once after opening, and again after every reload.
    static constexpr EventType READY{"ready"};

    // Bookkeeping
    static constexpr EventType GET_SYNC_DATE{"getAppDataSyncDate"};
    // The row also carries Measuretype, so one event delivers both settings.
    static constexpr EventType GET_DEVICE_ID{"getDeviceID"};
    // Marks the end of the attempt, not a stored row: it comes with no rows whether the insert
    // succeeded or failed.
    static constexpr EventType INSERT_LOG_ITEM{"insertLogItem"};
    static constexpr EventType GET_LOG{"getAppLog"};
    // Raised after the deletion's transaction has committed. A listener that must also learn of a
    // failure has to wait for the request, which is answered either way.
    static constexpr EventType DELETE_LOG{"deleteAppLog"};
    // No rows can mean that nobody is registered or that the read failed; the event does not tell
    // the two apart.
    static constexpr EventType CHECK_LOGIN{"checkLogin"};
    static constexpr EventType INSERT_RECENT_SEARCH{"insertRecentSearch"};

    // The planner
    static constexpr EventType ADD_EXH_VELTO{"addExhVelto"};
    static constexpr EventType REMOVE_EXH_VELTO{"removeExhVelto"};
    static constexpr EventType EXH_MARK_VISIT{"exhMarkVisit"};
    // The text does not follow the constant's name here, so compare with the constant and do not
    // retype the string.
    static constexpr EventType GET_EXH_VELTO{"getUserAgenda"};
    // The text equals the name of the stored command that addSessionVelto runs, but the two are
    // independent: this one is matched by listeners, the other is looked up in the database's
    // command table.
    static constexpr EventType ADD_SESSION_VELTO{"MySessionsAdd"};
    static constexpr EventType REMOVE_SESSION_VELTO{"MySessionsRemove"};
    static constexpr EventType GET_EVENTS_VELTO{"getUserEvents"};
    static constexpr EventType ADD_PERSONAL_EVENT{"addPersonalEvent"};
    static constexpr EventType GET_PERSONAL_EVENT{"getPersonalEvent"};
    static constexpr EventType UPDATE_PERSONAL_EVENT{"updatePersonalEvent"};
    static constexpr EventType REMOVE_PERSONAL_EVENT{"removePersonalEvent"};
    static constexpr EventType GET_USER_EVENT_DETAILS{"getUserEventDetails"};
    static constexpr EventType GET_USER_APPT_DETAILS{"getUserApptDetails"};

    // Navigation, menus and news
    static constexpr EventType BUILD_NAV{"buildNav"};
    static constexpr EventType BUILD_CARD_DECK{"buildCardDeck"};
    // This type and the next two come from the same stored command with the same parameter. They
    // are kept apart so that a listener for one landing page does not receive the rows of another.
    static constexpr EventType GET_EXH_LANDING_SUBS{"getExhLandingSubs"};
    static constexpr EventType GET_CONF_LANDING_SUBS{"getConfLandingSubs"};
    static constexpr EventType GET_KEYWORD_LANDING_SUBS{"getKeywordLandingSubs"};
    static constexpr EventType GET_DRILL_ITEMS{"getDrillItems"};
    static constexpr EventType GET_SUB_DRILL_ITEMS{"getSubDrillItems"};
    static constexpr EventType GET_DRILL_CONTENT{"getDrillContent"};
    static constexpr EventType GET_DRILL_IMAGES{"getDrillImages"};
    static constexpr EventType GET_TEXT_IMAGES{"getTextImages"};
    static constexpr EventType GET_TEXT_ITEMS{"getTextItems"};
    static constexpr EventType GET_MSGS{"getMessages"};

    // Exhibitors
    static constexpr EventType GET_EXH_BY_NAME{"getExhByName"};
    static constexpr EventType GET_EXH_ALPHA_LIST{"getExhAlphaList"};
    static constexpr EventType GET_EXH_BY_ALPHA{"getExhByAlpha"};
    static constexpr EventType GET_PARENT_CATS{"getParentCats"};
    static constexpr EventType GET_SUB_CATS{"getSubCats"};
    static constexpr EventType GET_EXH_BY_CAT{"getExhByCat"};
    static constexpr EventType GET_PAVS{"getPavs"};
    static constexpr EventType GET_EXH_BY_PAV{"getExhByPav"};
    static constexpr EventType GET_EXH_BY_HALL{"getExhByHall"};
    static constexpr EventType GET_FEATURED{"getFeaturedExh"};
    static constexpr EventType GET_EXH_DETAIL{"getExhDetail"};
    static constexpr EventType GET_EXH_BOOTHS{"getExhBooths"};
    static constexpr EventType GET_EXH_CATS{"getExhCats"};
    static constexpr EventType GET_EXH_SPECIALS{"getExhSpecials"};
    static constexpr EventType GET_EXH_GUESTS{"getExhGuests"};
    static constexpr EventType GET_EXH_TRADES{"getExhTradeNames"};
    static constexpr EventType GET_EXH_PRODUCTS{"getExhProducts"};
    static constexpr EventType GET_SHOW_FEATURES{"getShowFeatures"};

    // Halls, booths and banners
    static constexpr EventType GET_HALLS{"getHalls"};
    static constexpr EventType GET_HALL_NAME{"getHallName"};
    // Carries the same columns as GET_HALL_NAME, from the same SQL. Only the type tells a listener
    // which of the two halls was asked for.
    static constexpr EventType GET_DEST_HALL_NAME{"getDestHallName"};
    static constexpr EventType GET_HALL_BG{"getHallBG"};
    static constexpr EventType UPDATE_HALL_MOD_DATE{"updateHallModDate"};
    static constexpr EventType GET_BOOTH_BY_HALL{"getBoothByHall"};
    static constexpr EventType GET_EXH_IN_BOOTH{"getExhInBooths"};
    static constexpr EventType GET_EXH_BY_NAME_DIRECTIONS{"getExhByNameDirections"};
    static constexpr EventType CHECK_CONF_LOCATION{"checkConfLocation"};
    static constexpr EventType GET_BANNERS{"getBanners"};
    static constexpr EventType GET_CAT_BANNERS{"getCatBanners"};
    static constexpr EventType GET_HALL_BANNER{"getHallBanner"};

    // Sessions, speakers and surveys
    static constexpr EventType GET_CONF_BY_NAME{"getConfByName"};
    static constexpr EventType GET_SESSION_DATES{"getSessionDates"};
    static constexpr EventType GET_CONF_BY_DATE{"getConfByDate"};
    static constexpr EventType GET_SPEAKERS{"getSpeakers"};
    static constexpr EventType GET_CONF_BY_SPEAKER{"getConfBySpeaker"};
    static constexpr EventType GET_SESSION_TYPES{"getSessionTypes"};
    static constexpr EventType GET_CONF_BY_TYPE{"getConfByType"};
    static constexpr EventType GET_TRACKS{"getTracks"};
    static constexpr EventType GET_CONF_BY_TRACK{"getConfByTrack"};
    static constexpr EventType GET_CONF_DETAIL{"getConfDetail"};
    static constexpr EventType GET_SESSION_SPONSOR{"getSessionSponsor"};
    static constexpr EventType GET_CONF_SPEAKERS{"getConfSpeakers"};
    static constexpr EventType GET_CONF_HANDOUTS{"getConfHandouts"};
    static constexpr EventType GET_SPEAKER_DETAILS{"getSpeakerDetails"};
    static constexpr EventType GET_SESSION_SURVEY_QUESTIONS{"getSessionSurveyQuestions"};
    static constexpr EventType CHECK_USER_SURVEY_SUBMISSION{"checkUserSurveySubmission"};
    // Raised once for each stored answer: three answers give three events, an empty list gives
    // none.
    static constexpr EventType INSERT_SURVEY_ANSWERS{"insertSurveyAnswers"};

    // The keyword search
    static constexpr EventType GET_RESULTS_BY_KEYWORD{"getResultsByKeyword"};
    // Each kind of result in the search has its own type, so a listener can take the sections one
    // by one as they arrive.
    static constexpr EventType GET_EXH_BY_KEYWORD{"getExhByKeyword"};
    static constexpr EventType GET_BOOTH_BY_KEYWORD{"getBoothByKeyword"};
    static constexpr EventType GET_HALL_BY_KEYWORD{"getHallByKeyword"};
    static constexpr EventType GET_PAV_BY_KEYWORD{"getPavByKeyword"};
    static constexpr EventType GET_DIV_BY_KEYWORD{"getDivByKeyword"};
    static constexpr EventType GET_SHOW_FEATURES_BY_KEYWORD{"getShowFeaturesByKeyword"};
    static constexpr EventType GET_SHOW_SPECIALS_BY_KEYWORD{"getShowSpecialsByKeyword"};
    static constexpr EventType GET_TRADE_NAMES_BY_KEYWORD{"getTradeNamesByKeyword"};
    static constexpr EventType GET_CAT_BY_KEYWORD{"getCatByKeyword"};
    static constexpr EventType GET_SESSIONS_BY_KEYWORD{"getSessionsByKeyword"};
    static constexpr EventType GET_EXH_PROD_BY_KEYWORD{"getExhProdByKeyword"};
};
