# What belongs to the show's operator and is given when the build is configured (-DNAME=value).

set(GUIDE_PRODUCTION_SERVER_URL "https://show.invalid" CACHE STRING "Root address of the production show server")
set(GUIDE_STAGING_SERVER_URL "http://127.0.0.1:8716" CACHE STRING "Root address of the staging show server")
set(GUIDE_LOGIN_HELP_URL "http://127.0.0.1:8716/applogin" CACHE STRING "Address of the sign-in help page")
set(GUIDE_DOC_VIEWER_URL "http://127.0.0.1:8716/viewer" CACHE STRING "Address of the online document viewer")
set(GUIDE_ONESIGNAL_ID "00000000-0000-0000-0000-000000000000" CACHE STRING "Application identifier at the push service")
set(GUIDE_GCM_PROJECT_NUMBER "000000000000" CACHE STRING "Sender number of the push service on Android")
set(GUIDE_GA_TRACKING_ID "UA-00000000-0" CACHE STRING "Tracking identifier at the analytics service")
set(GUIDE_FONT_DIR "" CACHE PATH "Folder with a licensed face as regular.ttf, bold.ttf and italic.ttf; empty for Lato")
set(GUIDE_DEMO_EMAIL "demo@example.org" CACHE STRING "User name of the account on the demo server")
set(GUIDE_DEMO_PASSWORD "demo" CACHE STRING "Password of the account on the demo server")
