/*
 * Checks the conversions between text and values for addresses, form fields, token claims and ISO
 * times. No game is started: each test calls the functions directly, with well-formed input and
 * with input that must be refused or passed through unchanged.
 */
#include <gtest/gtest.h>

#include "platform/jwt.h"
#include "platform/url.h"
#include "platform/wall_clock.h"

namespace veyra {
namespace {

TEST(Url, AnyTextSurvivesAnAddress) {
  // "é" is two bytes in UTF-8 and each is escaped, while "~" is unreserved and stays.
  EXPECT_EQ(PercentEncode("a/b?c#d é~"), "a%2Fb%3Fc%23d%20%C3%A9~");
  // The explicit length keeps the zero byte; without it the string would end after "x".
  const FormFields fields = {{"a&b", "1=2+3"}, {"empty", ""}, {"zero", std::string("x\0y", 3)}};
  EXPECT_EQ(FormDecode(FormEncode(fields)), fields);
  // Empty pairs are skipped, a name without "=" gets an empty value, and an invalid escape stays
  // as text.
  EXPECT_EQ(FormDecode("&flag&a=x+y%zz"), (FormFields{{"flag", ""}, {"a", "x y%zz"}}));
  EXPECT_EQ(PercentDecode("%C3%a9%4"), "é%4");
}

TEST(Url, OnlyThisMachineIsLoopback) {
  for (const char* address : {"http://127.0.0.1:80/x", "http://LOCALHOST", "http://[::1]:9", "http://127.8.8.8"}) {
    EXPECT_TRUE(Url::Parse(address).value().IsLoopback()) << address;
  }
  // The host decides. Text before "@" is user information and text after "#" is a fragment, so
  // neither makes an address local.
  for (const char* address :
       {"http://127.0.0.1.example.com", "http://127.0.0.1@example.com", "http://example.com#@localhost"}) {
    EXPECT_FALSE(Url::Parse(address).value().IsLoopback()) << address;
  }
  for (const char* address : {"", "/v1/storage", "--help", "file:///etc/passwd"})
    EXPECT_FALSE(Url::Parse(address)) << address;
}

TEST(Jwt, ReadsClaimsAndNothingElse) {
  EXPECT_EQ(ReadJwtClaims("e30.eyJzdWIiOiI_Pz4-Pn4ifQ.c2ln")["sub"], Json("?"
                                                                          "?>>>~"));
  for (const char* token : {"", "..", "a.b", "a.!!!!.c", "a.W10.c", "a.e30.c.d"}) {
    EXPECT_TRUE(ReadJwtClaims(token).IsNull()) << token;
  }
}

TEST(WallClock, IsoTimes) {
  // Digits past the milliseconds are cut off, and an offset may change the date: 01:00 at +05:30
  // is 19:30 of the day before.
  const std::pair<const char*, const char*> cases[] = {
      {"2026-03-14T09:26:53.589Z", "2026-03-14T09:26:53.589Z"},
      {"2026-03-14T09:26:53.5Z", "2026-03-14T09:26:53.500Z"},
      {"2026-01-01T01:00:00.1234567+05:30", "2025-12-31T19:30:00.123Z"},
      {"0001-01-01T00:00:00Z", "0001-01-01T00:00:00.000Z"},
  };
  for (const auto& [text, normal] : cases) EXPECT_EQ(FormatIso(ParseIso(text).value()), normal);
  for (const char* text : {"", "yesterday", "14/03/2026 09:26", "2026-02-30T00:00:00Z", "2026-03-14T09:26:53Zx"}) {
    EXPECT_FALSE(ParseIso(text)) << text;
  }
  // A time without an offset is read as local time, so this holds in any time zone.
  EXPECT_EQ(FormatLocal(ParseIso("2026-07-01T08:05:00").value(), "%d %H:%M"), "01 08:05");
}

}  // namespace
}  // namespace veyra
