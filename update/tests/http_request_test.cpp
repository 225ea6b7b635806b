#include <gtest/gtest.h>

#include "update/http_request.h"

namespace tessaly {
namespace {

const char kAccept[] =
    "Accept: www/source, text/html, video/mpeg, image/jpeg, image/x-tiff\r\n"
    "Accept: image/x-rgb, image/x-xbm, image/gif, */*, application/postscript\r\n";

TEST(HttpRequest, DirectGetWithOnlyTheProgramName) {
  THeaderInfo info;
  info.LocalProgram = "Tessaly 2.0";
  THeaderList h = BuildGetRequest({"http://www.corvane.com:8080/u.asp?a=%32", "/u.asp?a=%32", "www.corvane.com", false}, info);
  EXPECT_EQ(h.Text(), std::string("GET /u.asp?a=%32 HTTP/1.0\r\n"
                                  "Host: www.corvane.com\r\n") +
                          kAccept +
                          "User-Agent: Tessaly 2.0\r\n"
                          "Content-type: application/x-www-form-urlencoded\r\n"
                          "\r\n");
}

TEST(HttpRequest, ProxyFormCarriesTheWholeUrlAndEveryHeaderValue) {
  THeaderInfo info{"me@corvane.com", "Tessaly 2.0", "id=7", "http://r/", "Aladdin", "open sesame"};
  THeaderList h = BuildGetRequest({"http://h:81/x", "/x", "h", true}, info);
  EXPECT_EQ(h.Text(), std::string("GET http://h:81/x HTTP/1.0\r\n"
                                  "Proxy-Connection: Keep-Alive\r\n"
                                  "Host: h\r\n") +
                          kAccept +
                          "From: me@corvane.com\r\n"
                          "User-Agent: Tessaly 2.0\r\n"
                          "Cookie: id=7\r\n"
                          "Referer: http://r/\r\n"
                          "Authorization: Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==\r\n"
                          "Content-type: application/x-www-form-urlencoded\r\n"
                          "\r\n");
  info.Password.clear();  // a user without a password sends no Authorization
  EXPECT_EQ(BuildGetRequest({"http://h/", "/", "h", false}, info).Text().find("Authorization"), std::string::npos);
}

TEST(HttpRequest, HeaderListReplacesAppendsAndRemovesByName) {
  THeaderList h;
  h.Add("GET / HTTP/1.0");
  h.SetValue("Host", "a");
  h.SetValue("Cookie", "c");
  h.SetValue("HOST", "b");  // names compare without regard to case
  EXPECT_EQ(h.Lines(), (std::vector<std::string>{"GET / HTTP/1.0", "HOST: b", "Cookie: c"}));
  h.SetValue("host", "");
  h.SetValue("Hos", "");  // only a whole name matches
  h.SetValue("Referer", "");
  EXPECT_EQ(h.Lines(), (std::vector<std::string>{"GET / HTTP/1.0", "Cookie: c"}));
}

TEST(HttpRequest, Base64PadsTheLastGroup) {
  EXPECT_EQ(EncodeBase64(""), "");
  EXPECT_EQ(EncodeBase64("f"), "Zg==");
  EXPECT_EQ(EncodeBase64("fo"), "Zm8=");
  EXPECT_EQ(EncodeBase64("foo"), "Zm9v");
  EXPECT_EQ(EncodeBase64("\xff\xfe"), "//4=");
}

}  // namespace
}  // namespace tessaly
