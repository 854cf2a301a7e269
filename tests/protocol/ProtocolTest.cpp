/*
 * Pins down the text forms used with the sync server: signed paths, URL escapes, Base64, packed
 * saves, friend codes and addresses. Decoders answer bad input with nullopt, not with a partial
 * result. SyncSettings reads the process environment at each fromEnvironment call, so its test
 * sets the variables first and unsets them by the end.
 */
#include <gtest/gtest.h>

#include "protocol/Base64.h"
#include "protocol/FriendCode.h"
#include "protocol/Gzip.h"
#include "protocol/Md5.h"
#include "protocol/Signer.h"
#include "protocol/StoredSave.h"
#include "protocol/SyncSettings.h"
#include "protocol/UrlEscape.h"

// The expected digests and stored forms come from md5sum, gzip and base64.
namespace zorvel {
namespace {

TEST(Protocol, SignsTheTypedTextAndSendsItEscaped) {
    const Signer signer{.playerSalt = "salt", .sharedKey = "key"};
    // The slash inside the typed field must become %2F, or it would split the path into one more
    // segment.
    EXPECT_EQ(signer.signedPath("/event/register_group/", {"B10Z", "a/b ?é~", "-7"}),
              "/event/register_group/zorvel/B10Z/a%2Fb%20%3F%C3%A9~/-7/06d310b6ea0f3a60787cc2277b8bae98");
    EXPECT_EQ(signer.signature({"B10Z", "7"}, "a@b.c"), "3360730d2c1070255662b98dd342ef2a");
    EXPECT_EQ(signer.hash("B10Z71"), "44a9c908be30e4c9d277e0dde8584e08");
    EXPECT_EQ(md5Hex({}), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(Protocol, UnescapesOnlyWholeEscapes) {
    EXPECT_EQ(urlUnescape("a%2fb+%C3%A9"), "a/b+é");
    // The signs are tried because common number parsers accept "-1" and "+1".
    for (const char* bad : {"%", "a%2", "%2g", "%-1", "%+1"}) EXPECT_EQ(urlUnescape(bad), std::nullopt) << bad;
}

TEST(Protocol, Base64IsStandardAndStrict) {
    // The bytes fb ff fe split into the six-bit values 62, 63, 63, 62, which the standard alphabet
    // writes as "+//+" and the URL variant would write with - and _.
    for (const auto& [bytes, text] :
         {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\xfb\xff\xfeo", "+//+bw=="}}) {
        EXPECT_EQ(toBase64(bytes), text);
        EXPECT_EQ(fromBase64(text), bytes);
    }
    for (const char* bad : {"Zg", "Z===", "Z=g=", "Zm8\n"}) EXPECT_EQ(fromBase64(bad), std::nullopt) << bad;
}

TEST(Protocol, AStoredSaveIsReadWholeOrNotAtAll) {
    EXPECT_EQ(fromStoredForm("H4sIAAAAAAAAA4suSy2KNdQziAbRAFkLpe8NAAAA"), "[ver]1.0[ver]");

    const std::string packed = gzip("[ver]1.0[ver]");
    // Tries each proper prefix, the empty one included, so a cut at any byte must be noticed.
    for (std::size_t size = 0; size < packed.size(); ++size)
        EXPECT_EQ(fromStoredForm(toBase64(packed.substr(0, size))), std::nullopt) << size;
    EXPECT_EQ(fromStoredForm(toBase64(packed + "x")), std::nullopt);

    const std::string largest(MAX_SAVE_SIZE, 'x');
    // Compared inside EXPECT_TRUE so that a failure does not print the whole save. The limit
    // itself is still allowed, one byte more is not.
    EXPECT_TRUE(fromStoredForm(toStoredForm(largest)) == largest);
    EXPECT_FALSE(fromStoredForm(toStoredForm(largest + "x")));
}

TEST(Protocol, FriendCodesHaveNoVowels) {
    EXPECT_TRUE(isFriendCode("b10Z"));
    for (const char* bad : {"", "zorvel", "B1 Z", "B|Z"}) EXPECT_FALSE(isFriendCode(bad)) << bad;
}

TEST(Protocol, PlainHttpIsForLoopbackAlone) {
    for (const char* url :
         {"https://example.com", "http://127.0.0.1:8470", "http://localhost/static/", "http://[::1]:80"})
        EXPECT_TRUE(isSafeAddress(url)) << url;
    // Some of these merely mention a loopback name: at the start of a longer host, before the @
    // where it is user information, or in the path.
    for (const char* url : {"", "http://", "http://example.com", "http://127.0.0.1.example.com", "http://10.0.0.1:80",
                            "http://localhost:80@example.com", "http://example.com/127.0.0.1", "file:///etc/passwd"})
        EXPECT_FALSE(isSafeAddress(url)) << url;
}

TEST(Protocol, TheEnvironmentOverridesTheBuildSettings) {
    setenv("ZORVEL_SYNC_HOST", "https://sync.example.com/", true);
    setenv("ZORVEL_STATIC_HOST", "https://files.example.com/sync", true);
    setenv("ZORVEL_SYNC_KEY", "another", true);
    SyncSettings settings = SyncSettings::fromEnvironment();
    EXPECT_EQ(settings.host, "https://sync.example.com");
    EXPECT_EQ(settings.staticHost, "https://files.example.com/sync/");
    EXPECT_EQ(settings.sharedKey, "another");

    unsetenv("ZORVEL_STATIC_HOST");
    unsetenv("ZORVEL_SYNC_KEY");
    // Without a variable of its own, the static host is the sync host plus "/static/".
    EXPECT_EQ(SyncSettings::fromEnvironment().staticHost, "https://sync.example.com/static/");

    setenv("ZORVEL_SYNC_HOST", "http://sync.example.com", true);
    settings = SyncSettings::fromEnvironment();
    // Joined, the two are empty only if plain http to a remote host has blanked both.
    EXPECT_EQ(settings.host + settings.staticHost, "");
    unsetenv("ZORVEL_SYNC_HOST");
}

} // namespace
} // namespace zorvel
