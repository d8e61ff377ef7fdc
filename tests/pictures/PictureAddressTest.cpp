/*
 * Builds picture and video addresses from one server address and compares their encoded text.
 */
#include "pictures/PictureAddress.h"

#include "globals/AppState.h"
#include "support/Testing.h"

TEST(PictureAddress, FollowsTheRuleOfItsFolder)
{
    const AppState state{.myAppServer = "http://show.test"};
    const QString show = "http://show.test/zel_shared/tolv16/";
    // A picture's name is encoded as it stands, so its %25 becomes %2525, while a video's name
    // counts as already encoded. @2x goes before the last extension, and a speaker's https address
    // is used whole, but a file address is not.
    const std::pair<QUrl, QString> cases[]{
        {pictureAddress(state, PictureFolder::Sponsors, "a b.png"), show + "sponsors/a%20b.png"},
        {logoAddress(state, "acme.inc.png"), show + "logos/acme.inc@2x.png"},
        {logoAddress(state, "acme"), show + "logos/acme@2x"},
        {featurePictureAddress(state, "7", "50%25 é@2x.jpg"),
         show + "showfeatures/7/50%2525%20%C3%A9@2x.jpg"},
        {featureVideoAddress(state, "7", "a%20b.mp4"), show + "showfeatures/7/a%20b.mp4"},
        {speakerPhotoAddress(state, "ada.jpg"), show + "speakers/ada.jpg"},
        {speakerPhotoAddress(state, "https://photos.test/ada.jpg"), "https://photos.test/ada.jpg"},
        {speakerPhotoAddress(state, "file:///ada.jpg"), show + "speakers/file:///ada.jpg"},
    };
    // Fully encoded, because the default form would show %20 as a space.
    for (const auto& [address, expected] : cases)
        EXPECT_EQ(address.toString(QUrl::FullyEncoded), expected);
}
