// Requests of the HTTP component against the local scripted server (plain
// HTTP): URL building, request lines, redirections, decoding, errors, proxy
// and the trace.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "HttpTestSupport.h"
#include "foundation/http/VozuSocket.h"

namespace vero::foundation {
namespace {

using nlohmann::json;
using testing::HeaderLines;
using testing::THttpTestServer;

// Each test gets a new component and an empty trace, while the server is shared by the whole
// program. SetUp therefore wipes the routes and records that an earlier test left.
class VozuHTTPExchange : public ::testing::Test {
 protected:
  THttpTestServer& server = THttpTestServer::Instance();
  TVozuHTTP http;
  std::vector<std::string> log;

  void SetUp() override {
    // With no routes the server still answers 200 with the body "ok", which tests that script
    // nothing rely on.
    server.SetRoutes(json::object());
    // The second argument is left untouched, so collecting a line here does not mark it as
    // handled.
    http.OnQuandoGravarLog = [this](const std::string& ALine, bool&) { log.push_back(ALine); };
  }

  // Builds one scripted answer. Tests that need more add keys to the result, such as "gzip" or
  // "sleep".
  json Route(int AStatus, const std::string& AReason, std::vector<std::string> AHeaders = {"Content-Type: text/plain"},
             const std::string& ABody = "") {
    return json{{"status", AStatus}, {"reason", AReason}, {"headers", AHeaders}, {"body", ABody}};
  }

  // Returns the message of the expected error. When nothing is thrown the test is marked as failed
  // but goes on with an empty text; exceptions of other types pass through.
  std::string ErrorOf(const std::function<void()>& ARequest) {
    try {
      ARequest();
    } catch (const EVozuHTTPError& e) {
      return e.Message();
    }
    ADD_FAILURE() << "no EVozuHTTPError";
    return {};
  }

  // Looks through all lines gathered since the last clear, so a test that asks about one request
  // clears the log before it.
  bool Logged(const std::string& APrefix) const {
    for (const auto& l : log)
      if (l.compare(0, APrefix.size(), APrefix) == 0) return true;
    return false;
  }
};

// Finds a local port that refuses connections: the system assigns a free one, and it is given back
// without ever having listened. This holds as long as no other program takes the port in between.
int ClosedPort() {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // sin_port is still 0 from the initialisation, which asks the system to choose; getsockname then
  // tells the number.
  bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  close(fd);
  return ntohs(addr.sin_port);
}

// ---- request lines ----

TEST_F(VozuHTTPExchange, AcceptEncodingLineFollowsTheSetAndAcceptCharsetIsAlwaysSent) {
  using E = THttpContentEncodingCompress;
  // The names go out in a fixed order whatever the order in the set: deflate, compress, gzip
  // becomes "gzip, compress, deflate". An empty set sends no line at all. Raw lines are compared,
  // so the missing space after the colon counts too.
  struct {
    THttpContentsEncodingCompress set;
    std::vector<std::string> lines;
  } const cases[] = {
      {{E::ecGzip, E::ecDeflate}, {"Accept-Encoding:gzip, deflate"}},
      {{}, {}},
      {{E::ecDeflate, E::ecCompress, E::ecGzip}, {"Accept-Encoding:gzip, compress, deflate"}},
      {{E::ecCompress}, {"Accept-Encoding:compress"}},
  };
  for (const auto& c : cases) {
    // Also empties the records, which is why each case expects exactly one request.
    server.SetRoutes(json::object());
    http.SetContentsEncodingCompress(c.set);
    http.HTTPGet(server.PlainURL("/x"));
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(HeaderLines(requests[0], "Accept-Encoding"), c.lines);
    EXPECT_EQ(HeaderLines(requests[0], "Accept-Charset"),
              std::vector<std::string>{"Accept-Charset: utf-8;q=*;q=0.7"});
  }
}

TEST_F(VozuHTTPExchange, PathSegmentsAndQueryBuildTheURLUntilCleared) {
  // The segments are joined to the base with a single slash whether or not the base ends in one,
  // so both requests below have the same target. The space becomes %20 and the two bytes of "é"
  // become %C3%A9.
  http.URLPathParams().Add("items");
  http.URLPathParams().Add("a b");
  http.URLQueryParams().Add("x=1");
  http.URLQueryParams().Add("y=\xC3\xA9");
  http.HTTPGet(server.PlainURL("/api/"));
  // The lists are not emptied by a request.
  http.HTTPGet(server.PlainURL("/api"));
  // Empties the path and query lists as well as the last result, so the third request goes to the
  // bare base URL.
  http.LimparHTTP();
  EXPECT_EQ(http.HTTPResultCode(), 0);
  EXPECT_EQ(http.RespHTTP(), "");
  http.HTTPGet(server.PlainURL("/api/"));
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0]["target"], "/api/items/a%20b?x=1&y=%C3%A9");
  EXPECT_EQ(requests[1]["target"], "/api/items/a%20b?x=1&y=%C3%A9");
  EXPECT_EQ(requests[2]["target"], "/api/");
}

TEST_F(VozuHTTPExchange, OnAntesAbrirHTTPSeesTheBuiltURLAndMayReplaceIt) {
  std::string seen;
  // Called once the path segments are in the URL. The string is passed by reference, and what the
  // handler leaves in it is what gets requested.
  http.OnAntesAbrirHTTP = [&](std::string& AURL) {
    seen = AURL;
    AURL = server.PlainURL("/trocada?z=9");
  };
  http.URLPathParams().Add("p");
  http.HTTPGet(server.PlainURL("/base"));
  EXPECT_EQ(seen, server.PlainURL("/base/p"));
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0]["target"], "/trocada?z=9");
}

TEST_F(VozuHTTPExchange, PostSendsTheBodyWithItsMimeType) {
  // No type is set for this first post, and it goes out as text/html.
  http.HTTPPost(server.PlainURL("/dois"), "nome=Jo\xC3\xA3o");
  // The second post passes no body, so the document, type and header set on the HTTP object are
  // sent instead.
  http.HTTPSend().SetDocument("{\"a\":1}");
  http.HTTPSend().SetMimeType("application/json");
  http.HTTPSend().Headers().Add("X-Vero: 1");
  http.HTTPPost(server.PlainURL("/um"));
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0]["method"], "POST");
  // "ã" leaves as C3 A3. Each byte is then taken as one character and written again as UTF-8,
  // giving C3 83 and C2 A3.
  EXPECT_EQ(requests[0]["body"], "nome=Jo\xC3\x83\xC2\xA3o");  // latin-1 view of the UTF-8 bytes
  EXPECT_EQ(HeaderLines(requests[0], "Content-Type"), std::vector<std::string>{"Content-Type: text/html"});
  EXPECT_EQ(requests[1]["body"], "{\"a\":1}");
  EXPECT_EQ(HeaderLines(requests[1], "Content-Type"), std::vector<std::string>{"Content-Type: application/json"});
  EXPECT_EQ(HeaderLines(requests[1], "X-Vero"), std::vector<std::string>{"X-Vero: 1"});
}

// A header set with an empty value travels with it, as the caller set it.
TEST_F(VozuHTTPExchange, AHeaderWithAnEmptyValueIsSent) {
  // libcurl reads a custom header line with nothing after the colon as an order to leave that
  // header out, so an empty value needs special handling to reach the server.
  http.HTTPSend().Headers().Add("X-Vazio: ");
  http.HTTPSend().Headers().Add("X-Cheio: 1");
  http.HTTPPost(server.PlainURL("/vazio"));
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  ASSERT_EQ(HeaderLines(requests[0], "X-Vazio").size(), 1u);
  // The name and colon take the first 8 characters. After them only spaces are accepted, so the
  // test does not depend on whether the trailing space survives.
  EXPECT_EQ(HeaderLines(requests[0], "X-Vazio")[0].substr(0, 8), "X-Vazio:");
  EXPECT_EQ(HeaderLines(requests[0], "X-Vazio")[0].find_first_not_of(" ", 8), std::string::npos);
  EXPECT_EQ(HeaderLines(requests[0], "X-Cheio"), std::vector<std::string>{"X-Cheio: 1"});
}

TEST_F(VozuHTTPExchange, HTTPGetStartsFromAClearedObject) {
  // Header and document are set before the call on purpose: HTTPGet drops both, whereas HTTPPost
  // and HTTPMethod send what was set.
  http.HTTPSend().Headers().Add("X-Antigo: 1");
  http.HTTPSend().SetDocument("resto");
  http.HTTPGet(server.PlainURL("/g"));
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0]["method"], "GET");
  EXPECT_EQ(requests[0]["body"], "");
  EXPECT_TRUE(HeaderLines(requests[0], "X-Antigo").empty());
  EXPECT_TRUE(HeaderLines(requests[0], "Content-Type").empty());
}

// ---- redirections ----

struct TRedirectCase {
  int status;
  const char* method;
  const char* nextMethod;
};

// 301 and 302 turn POST into GET but leave PUT alone, 303 turns both into GET, and 307 keeps the
// method.
constexpr TRedirectCase kRedirectCases[] = {
    {301, "GET", "GET"},  {301, "POST", "GET"}, {301, "PUT", "PUT"},   {302, "POST", "GET"},  {302, "PUT", "PUT"},
    {303, "POST", "GET"}, {303, "PUT", "GET"},  {307, "POST", "POST"}, {307, "DELETE", "DELETE"},
};

TEST_F(VozuHTTPExchange, RedirectionMethodRulesKeepTheHeadersAndDropTheBody) {
  for (const auto& c : kRedirectCases) {
    SCOPED_TRACE(std::to_string(c.status) + " " + c.method);
    server.SetRoutes({{"/de", Route(c.status, "Moved", {"Location: /para"})},
                      {"/para", Route(200, "OK", {"Content-Type: text/plain"}, "final")}});
    // Starts each case with no headers or document left from the one before, so X-Vero is expected
    // exactly once.
    http.HTTPSend().Clear();
    http.HTTPSend().Headers().Add("X-Vero: 1");
    http.HTTPSend().SetDocument("dados");
    http.HTTPSend().SetMimeType("text/plain");
    http.HTTPMethod(c.method, server.PlainURL("/de"));
    EXPECT_EQ(http.HTTPResultCode(), 200);
    EXPECT_EQ(http.RespHTTP(), "final");
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0]["method"], c.method);
    EXPECT_EQ(requests[0]["body"], "dados");
    EXPECT_EQ(requests[1]["method"], c.nextMethod);
    EXPECT_EQ(requests[1]["target"], "/para");
    // The body is gone even where the method stays, as with 307 and POST.
    EXPECT_EQ(requests[1]["body"], "");
    EXPECT_EQ(HeaderLines(requests[1], "X-Vero"), std::vector<std::string>{"X-Vero: 1"});
    EXPECT_EQ(HeaderLines(requests[1], "Accept-Charset"),
              std::vector<std::string>{"Accept-Charset: utf-8;q=*;q=0.7"});
  }
}

TEST_F(VozuHTTPExchange, LocationsAreResolvedAgainstTheRequestURL) {
  // Built at run time because the server's port is not fixed.
  const std::string absolute = server.PlainURL("/absoluta");
  // Whatever follows a semicolon is dropped, with the space before it. A relative location
  // replaces the last segment of the request path: "proxima" seen from /a/b/c becomes
  // /a/b/proxima. One that starts with a slash replaces the whole path.
  struct {
    const char* from;
    std::string location;
    const char* target;
  } const cases[] = {
      {"/a/b/c", "/login; x", "/login"},
      {"/a/b/c", "proxima", "/a/b/proxima"},
      {"/a/b/c", "d/e?q=1 ;extra", "/a/b/d/e?q=1"},
      {"/a/b/c", absolute, "/absoluta"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.location);
    // Only the starting path is scripted; the target gets the server's default answer, which ends
    // the chain.
    server.SetRoutes({{c.from, Route(302, "Found", {"Location: " + c.location})}});
    http.HTTPPost(server.PlainURL(c.from), "x");
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1]["method"], "GET");
    EXPECT_EQ(requests[1]["target"], c.target);
  }
}

TEST_F(VozuHTTPExchange, PermanentRedirect308IsNotFollowed) {
  server.SetRoutes({{"/velha", Route(308, "Permanent Redirect", {"Location: /nova"}, "mudou")}});
  // The status is raised as an error although the answer carries a Location, and its body can
  // still be read afterwards.
  const std::string error = ErrorOf([&] { http.HTTPGet(server.PlainURL("/velha")); });
  EXPECT_EQ(error.rfind("Erro HTTP: 308 Permanent Redirect\r\n", 0), 0u) << error;
  EXPECT_EQ(http.HTTPResultCode(), 308);
  EXPECT_EQ(http.RespHTTP(), "mudou");
  EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(VozuHTTPExchange, ElevenFollowUpsAtMost) {
  server.SetRoutes({{"/volta", Route(302, "Found", {"Location: /volta"})}});
  const std::string error = ErrorOf([&] { http.HTTPGet(server.PlainURL("/volta")); });
  EXPECT_EQ(error.rfind("Erro HTTP: 302 Found\r\n", 0), 0u) << error;
  // The first request plus eleven follow-ups make 12. The last answer is still a 302, and that is
  // the status raised.
  EXPECT_EQ(server.Requests().size(), 12u);
}

TEST_F(VozuHTTPExchange, CredentialsAreNotForwardedToAnotherHost) {
  // 127.0.0.1 and localhost reach the same server under two host names.
  const std::string otherHost = "http://localhost:" + std::to_string(server.PlainPort());
  // Only the host name differs between the two cases; the port is the same, so both follow-ups are
  // recorded by the one server.
  struct {
    std::string location;
    bool sameHost;
  } const cases[] = {
      {"/mesmo", true},
      {otherHost + "/outro", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.location);
    server.SetRoutes({{"/ini", Route(302, "Found", {"Location: " + c.location})}});
    // Removes the header lines of the previous case, which would otherwise be sent again.
    http.LimparHTTP();
    http.HTTPSend().Headers().Add("Authorization: Bearer segredo");
    // Written in lower case so that the filter has to recognise the name whatever its case.
    http.HTTPSend().Headers().Add("cookie: sessao=1");
    http.HTTPSend().Headers().Add("X-Fica: 1");
    http.HTTPMethod("GET", server.PlainURL("/ini"));
    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(HeaderLines(requests[0], "Authorization"), std::vector<std::string>{"Authorization: Bearer segredo"});
    EXPECT_EQ(HeaderLines(requests[1], "Authorization").size(), c.sameHost ? 1u : 0u);
    EXPECT_EQ(HeaderLines(requests[1], "cookie").size(), c.sameHost ? 1u : 0u);
    // Ordinary headers go along to either host; only the credentials are held back.
    EXPECT_EQ(HeaderLines(requests[1], "X-Fica"), std::vector<std::string>{"X-Fica: 1"});

    // The same with the HTTP object's user and password.
    server.SetRoutes({{"/ini", Route(302, "Found", {"Location: " + c.location})}});
    // The bearer line must be gone here, since the first request is expected to carry the Basic
    // line alone.
    http.LimparHTTP();
    http.HTTPSend().SetUserName("user");
    http.HTTPSend().SetPassword("pass");
    http.HTTPMethod("GET", server.PlainURL("/ini"));
    requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    // Basic authentication joins user and password with a colon and encodes the result in base64.
    EXPECT_EQ(HeaderLines(requests[0], "Authorization"), std::vector<std::string>{"Authorization: Basic dXNlcjpwYXNz"});
    EXPECT_EQ(HeaderLines(requests[1], "Authorization").size(), c.sameHost ? 1u : 0u);
    // The settings themselves stay for the next request.
    EXPECT_EQ(http.HTTPSend().UserName(), "user");
    EXPECT_EQ(http.HTTPSend().Password(), "pass");
  }
}

// ---- answer bodies ----

TEST_F(VozuHTTPExchange, PackedAnswersAreUnpackedOnlyWhenTheyAreReallyPacked) {
  const std::string text = "{\"cidade\":\"S\xC3\xA3o Paulo\",\"uf\":\"SP\"}";
  json packed = Route(200, "OK", {"Content-Type: application/json", "Content-Encoding: gzip"}, text);
  // Makes the server really pack the body. The other two routes only claim gzip in their header,
  // and "ok" is too short even for a gzip header.
  packed["gzip"] = true;
  server.SetRoutes({{"/gz", packed},
                    {"/falso", Route(200, "OK", {"Content-Encoding: gzip"}, "texto puro")},
                    {"/curto", Route(200, "OK", {"Content-Encoding: gzip"}, "ok")}});
  http.SetContentsEncodingCompress({THttpContentEncodingCompress::ecGzip});
  http.SetNivelLog(3);
  http.HTTPGet(server.PlainURL("/gz"));
  EXPECT_EQ(http.RespHTTP(), text);
  // Checked before the next two requests, so the line can only come from the answer that was
  // really packed.
  EXPECT_TRUE(Logged("    Decompress Content"));
  http.HTTPGet(server.PlainURL("/falso"));
  EXPECT_EQ(http.RespHTTP(), "texto puro");
  http.HTTPGet(server.PlainURL("/curto"));
  EXPECT_EQ(http.RespHTTP(), "ok");
}

TEST_F(VozuHTTPExchange, ErrorStatusRaisesWithTheCutAnswerAndTheCallersURL) {
  std::string body;
  // Thirty lines of 100 letters, each ended by CR LF: 3060 bytes, well beyond what the message
  // shows.
  for (int i = 0; i < 30; ++i) body += std::string(100, static_cast<char>('a' + i % 26)) + "\r\n";
  server.SetRoutes({{"/falta/x", Route(404, "Not Found", {"Content-Type: text/plain"}, body)}});
  http.URLPathParams().Add("x");
  const std::string url = server.PlainURL("/falta");
  const std::string error = ErrorOf([&] { http.HTTPGet(url); });
  std::string wrapped;
  // The message holds the first ten lines, each broken after 80 letters into 80 and 20, with a
  // plain line feed in place of CR LF.
  for (int i = 0; i < 10; ++i) {
    const std::string line(100, static_cast<char>('a' + i % 26));
    wrapped += line.substr(0, 80) + "\n" + line.substr(80) + "\n";
  }
  // The URL shown is the one passed to HTTPGet, without the "x" segment that the request itself
  // had.
  EXPECT_EQ(error, "Erro HTTP: 404 Not Found\r\nSocket Error: 0 \r\nURL: " + url +
                       "\r\n\r\nResposta HTTP:\r\n" + wrapped);
  EXPECT_EQ(http.HTTPResultCode(), 404);
  // The cut applies to the message only; the whole answer stays available.
  EXPECT_EQ(http.RespHTTP(), body);
}

TEST_F(VozuHTTPExchange, NoAnswerIsStatusZeroWithTheSocketError) {
  const std::string port = std::to_string(ClosedPort());
  const std::string url = "http://127.0.0.1:" + port + "/nada";
  http.SetNivelLog(4);
  const std::string error = ErrorOf([&] { http.HTTPGet(url); });
  // The reason as libcurl gives it on this system, with its own code; no
  // number of another system's socket library.
  const std::string start = "Erro HTTP: 0 \r\nSocket Error: 7 Failed to connect to 127.0.0.1 port " + port + " ";
  // The wording between start and end depends on the installed libcurl, so only the two ends are
  // compared. The final line feed stands for the empty answer.
  const std::string end = "\r\nURL: " + url + "\r\n\r\nResposta HTTP:\r\n\n";
  EXPECT_EQ(error.rfind(start, 0), 0u) << error;
  // Stops the test here if the text is too short, because the subtraction below would wrap round
  // and substr would throw.
  ASSERT_GE(error.size(), end.size()) << error;
  EXPECT_EQ(error.substr(error.size() - end.size()), end) << error;
  EXPECT_EQ(http.HTTPSend().Sock().TransportError(), 7);
  EXPECT_EQ(http.HTTPResultCode(), 0);
  // The trace gives a refused connection its Winsock number, 10061, where TransportError and the
  // error message give libcurl's 7.
  EXPECT_TRUE(Logged("  Sock.LastError: 10061 - Connection refused"));
  EXPECT_TRUE(Logged("  Socket Status: HR_Error - Connection refused"));
}

TEST_F(VozuHTTPExchange, OneTimeOutBoundsTheWholeExchange) {
  json slow = Route(200, "OK");
  // Makes the server hold its answer back, so the connection succeeds and the wait for the reply
  // is what runs out.
  slow["sleep"] = 3;
  server.SetRoutes({{"/lento", slow}});
  http.SetTimeOut(300);
  const auto start = std::chrono::steady_clock::now();
  const std::string error = ErrorOf([&] { http.HTTPGet(server.PlainURL("/lento")); });
  const auto elapsed = std::chrono::steady_clock::now() - start;
  // Leaves ample slack over the 300 ms time-out for a busy machine.
  EXPECT_LT(elapsed, std::chrono::milliseconds(2000));
  EXPECT_EQ(error.rfind("Erro HTTP: 0 \r\nSocket Error: 28 ", 0), 0u) << error;
  EXPECT_NE(error.find("timed out"), std::string::npos) << error;
  // LastError translates to the Winsock number for a time-out, while the message above carries
  // libcurl's 28.
  EXPECT_EQ(http.HTTPSend().Sock().LastError(), 10060);
  EXPECT_EQ(http.HTTPSend().Timeout(), 300);
  // 0 leaves the HTTP object's own time-out alone.
  http.SetTimeOut(0);
  http.HTTPGet(server.PlainURL("/rapido"));
  EXPECT_EQ(http.HTTPSend().Timeout(), 300);
}

TEST_F(VozuHTTPExchange, ProxySettingsSendTheRequestThroughTheProxy) {
  http.SetProxyHost("127.0.0.1");
  // The test server plays the proxy: it records whatever target line it is sent.
  http.SetProxyPort(std::to_string(server.PlainPort()));
  http.SetProxyUser("vero");
  http.SetProxyPass("segredo");
  // Names under .invalid never resolve, so the request can only arrive if the client leaves the
  // name to the proxy.
  http.HTTPGet("http://servico.invalid/consulta?cep=01001000");
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  // A proxy is asked for the absolute URL instead of the path alone.
  EXPECT_EQ(requests[0]["target"], "http://servico.invalid/consulta?cep=01001000");
  EXPECT_EQ(HeaderLines(requests[0], "Proxy-Authorization"),
            std::vector<std::string>{"Proxy-Authorization: Basic dmVybzpzZWdyZWRv"});
}

// no_proxy in the environment does not send requests around a configured
// proxy; only the exceptions given to the client do.
TEST_F(VozuHTTPExchange, ProxyExceptionsAreOnlyTheOnesGiven) {
  const char* antes = std::getenv("no_proxy");
  // The value is copied because the pointer from getenv may no longer be valid after setenv.
  const std::optional<std::string> salvo = antes ? std::optional<std::string>(antes) : std::nullopt;
  // For libcurl "*" means no proxy for any host, the strongest setting that the component has to
  // withstand.
  setenv("no_proxy", "*", 1);
  http.SetProxyHost("127.0.0.1");
  http.SetProxyPort(std::to_string(server.PlainPort()));
  const std::string alvo = server.PlainURL("/direto");
  http.HTTPGet(alvo);
  http.HTTPSend().SetProxyExcecoes("127.0.0.1");
  http.HTTPGet(alvo);
  // Put back before the assertions, since a failing ASSERT leaves the test at once and later tests
  // would inherit the changed environment.
  if (salvo)
    setenv("no_proxy", salvo->c_str(), 1);
  else
    unsetenv("no_proxy");
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0]["target"], alvo);  // the proxy's absolute form
  EXPECT_EQ(requests[1]["target"], "/direto");
}

TEST_F(VozuHTTPExchange, RespIsUTF8FromTheTypeTheDeclarationOrTheHead) {
  // UTF-8 is recognised from the charset of the type, from the XML declaration, or from a charset
  // inside the head of an HTML answer, whatever the case of the tag. The same text in the HTML
  // body or in a text/plain answer does not count, and an empty body gives false even when the
  // type names UTF-8.
  struct {
    const char* type;
    const char* body;
    bool utf8;
  } const cases[] = {
      {"text/plain; charset=UTF-8", "x", true},
      {"text/plain; charset=UTF-8", "", false},
      {"application/xhtml+xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><html/>", true},
      {"application/xhtml+xml", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><html/>", false},
      {"text/html", "<html><HEAD><meta charset=\"UTF-8\"></HEAD><body></body></html>", true},
      {"text/html", "<html><head></head><body>charset=\"utf-8\"</body></html>", false},
      {"text/plain", "<head>charset=\"utf-8\"</head>", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.body);
    server.SetRoutes({{"/t", Route(200, "OK", {std::string("Content-Type: ") + c.type}, c.body)}});
    http.HTTPGet(server.PlainURL("/t"));
    EXPECT_EQ(http.RespIsUTF8(), c.utf8);
  }
}

TEST_F(VozuHTTPExchange, AnswerHeaderLookUpIsCaseSensitive) {
  server.SetRoutes({{"/h", Route(200, "OK", {"X-Token:   abc  ", "Content-Type: text/plain"})}});
  http.HTTPGet(server.PlainURL("/h"));
  // The spaces on both sides of the value are removed.
  EXPECT_EQ(http.GetHeaderValue("X-Token:"), "abc");
  // The lookup returns what follows the given text, so without the colon in the name the colon
  // becomes part of the value.
  EXPECT_EQ(http.GetHeaderValue("X-Token"), ":   abc");
  EXPECT_EQ(http.GetHeaderValue("x-token:"), "");
  EXPECT_EQ(http.HTTPSend().ResultString(), "OK");
}

// ---- trace ----

TEST_F(VozuHTTPExchange, LevelZeroTracesTheRequestLineTheBodyAndTheError) {
  server.SetRoutes({{"/erro", Route(500, "Internal Server Error", {"Content-Type: text/plain"}, "falhou")}});
  const std::string url = server.PlainURL("/erro");
  const std::string error = ErrorOf([&] { http.HTTPPost(url, "dados"); });
  // The log is compared whole, which fixes the order and shows that nothing else is traced at this
  // level. The last line is the very text of the exception.
  EXPECT_EQ(log, (std::vector<std::string>{"Req.Body: dados", "HTTPMethod( POST, URL: " + url + " )",
                                           " - Req.Body: \r\ndados", error}));
}

TEST_F(VozuHTTPExchange, EachLevelAddsItsMessages) {
  const std::vector<std::string> prefixes = {"HTTPMethod( GET", "  ResultCode: 200 - OK", " - Req.Headers: ",
                                             "  Resp.Body: \r\nok", "  Socket Created", "  Socket Connected",
                                             "  Socket Monitor, Writing:Yes, Len:", "  Socket Monitor, Writing:No, Len:",
                                             "  Socket Status: HR_Info - "};
  // First level at which each prefix appears.
  const std::vector<int> firstLevel = {0, 2, 3, 3, 4, 4, 4, 4, 4};
  for (int level = 0; level <= 4; ++level) {
    SCOPED_TRACE(level);
    log.clear();
    TVozuHTTP fresh;  // a new connection, so the socket events happen
    // Copies the fixture's handler, so the lines of the new component land in the same log.
    fresh.OnQuandoGravarLog = http.OnQuandoGravarLog;
    fresh.SetNivelLog(static_cast<uint8_t>(level));
    fresh.HTTPGet(server.PlainURL("/ok"));
    for (size_t i = 0; i < prefixes.size(); ++i) EXPECT_EQ(Logged(prefixes[i]), level >= firstLevel[i]) << prefixes[i];
  }
  log.clear();
  http.SetNivelLog(3);
  http.LimparHTTP();
  // Compared whole: at level 3 the call traces its own name and nothing more.
  EXPECT_EQ(log, std::vector<std::string>{"LimparHTTP"});
}

TEST_F(VozuHTTPExchange, TraceFileGetsDatedLinesUnlessTheHandlerTakesThem) {
  testing::TTempDir dir;
  const std::string file = dir.File("http.log");
  // The fixture's handler is still in place for the first request and does not claim the line, so
  // the line goes to the file as well.
  http.SetArqLOG(file);
  http.HTTPGet(server.PlainURL("/um"));
  http.OnQuandoGravarLog = [](const std::string& ALine, bool& Tratado) {
    // Setting this to true keeps the line out of the file.
    Tratado = ALine.find("/dois") != std::string::npos;
  };
  http.HTTPGet(server.PlainURL("/dois"));
  const std::string text = testing::ReadFileBytes(file);
  // The expression must cover the whole file, so a single line is allowed and any trace of the
  // second request would fail it. The date and time are checked by shape only, down to
  // milliseconds.
  const std::regex line(R"(^\d\d/\d\d/\d\d \d\d:\d\d:\d\d:\d\d\d - HTTPMethod\( GET, URL: http://127\.0\.0\.1:\d+/um \)\r?\n$)");
  EXPECT_TRUE(std::regex_match(text, line)) << text;
}

TEST_F(VozuHTTPExchange, AnExceptionOfTheTraceHandlerStopsTheExchangeAndPassesThrough) {
  http.SetNivelLog(4);
  http.OnQuandoGravarLog = [](const std::string& ALine, bool&) {
    // The trace reports the connection before the request is written, so throwing at this point
    // leaves the server with nothing recorded.
    if (ALine == "  Socket Connected") throw vero::rtl::Exception("parou");
  };
  try {
    http.HTTPGet(server.PlainURL("/x"));
    ADD_FAILURE() << "no exception";
  } catch (const vero::rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "parou");
  }
  EXPECT_TRUE(server.Requests().empty());
  // The component is still usable.
  http.OnQuandoGravarLog = nullptr;
  // The same component is used again, to show that the broken exchange left nothing behind that
  // stops the next one.
  http.HTTPGet(server.PlainURL("/x"));
  EXPECT_EQ(http.RespHTTP(), "ok");
}

// ---- certificates handed to the TLS layer ----

TEST_F(VozuHTTPExchange, CertificateSettingsReachTheSocketsTLSSettings) {
  const std::string pem = testing::ReadFileBytes(server.File("client.crt"));
  const std::string keyPem = testing::ReadFileBytes(server.File("client.key"));
  // A reference to the live settings, so each check below sees what the latest request handed
  // over. All requests are plain HTTP, so made-up bytes and paths will do.
  const TSSLSettings& ssl = http.HTTPSend().Sock().SSL();
  http.SetNivelLog(4);

  // A PFX wins over the pair; the password goes with it.
  http.SetPFX("pfx-bytes");
  http.SetArquivoCertificado("/c.pem");
  http.SetSenhaPFX("s3nha");
  // Cleared before each request so that the trace checks concern that request alone.
  log.clear();
  http.HTTPGet(server.PlainURL("/x"));
  EXPECT_EQ(ssl.PFX(), "pfx-bytes");
  EXPECT_EQ(ssl.CertificateFile(), "");
  EXPECT_EQ(ssl.KeyPassword(), "s3nha");
  // The trace gives the size, not the content: "pfx-bytes" has 9 characters.
  EXPECT_TRUE(Logged("\r\nHttp.Sock.SSL.PFX: -- 9 bytes --\r\n"));

  // PEM contents become DER (judged by the openssl command's DER output).
  http.SetArquivoPFX("");
  http.SetCertificado(pem);
  http.SetChavePrivada(keyPem);
  log.clear();
  http.HTTPGet(server.PlainURL("/x"));
  // Emptying the PFX file name also dropped the PFX contents set earlier; otherwise the PFX would
  // still win over the pair.
  EXPECT_EQ(ssl.PFX(), "");
  EXPECT_EQ(ssl.Certificate(), testing::ReadFileBytes(server.File("client.der")));
  EXPECT_EQ(ssl.PrivateKey(), testing::ReadFileBytes(server.File("client.key.der")));
  EXPECT_EQ(ssl.KeyPassword(), "s3nha");
  // One trace entry holds both sizes, the key before the certificate.
  const std::string expected = "\r\nHttp.Sock.SSL.PrivateKey: -- " + std::to_string(ssl.PrivateKey().size()) +
                               " bytes --\r\nHttp.Sock.SSL.Certificate: -- " +
                               std::to_string(ssl.Certificate().size()) + " bytes --\r\n";
  EXPECT_TRUE(std::find(log.begin(), log.end(), expected) != log.end());

  // Files; without a key the password is not passed.
  http.SetArquivoCertificado("/certs/c.pem");
  http.SetArquivoChavePrivada("");
  log.clear();
  http.HTTPGet(server.PlainURL("/x"));
  // Naming a certificate file replaces the contents set before.
  EXPECT_EQ(ssl.Certificate(), "");
  EXPECT_EQ(ssl.CertificateFile(), "/certs/c.pem");
  EXPECT_EQ(ssl.PrivateKey(), "");
  EXPECT_EQ(ssl.KeyPassword(), "");
  EXPECT_TRUE(std::find(log.begin(), log.end(), "\r\nHttp.Sock.SSL.CertificateFile: /certs/c.pem\r\n") != log.end());

  // A PFX given as a file wins over the certificate and key files just as PFX contents do.
  http.SetArquivoPFX("/certs/a.pfx");
  http.SetArquivoChavePrivada("/certs/k.pem");
  log.clear();
  http.HTTPGet(server.PlainURL("/x"));
  EXPECT_EQ(ssl.PFXfile(), "/certs/a.pfx");
  EXPECT_EQ(ssl.CertificateFile(), "");
  EXPECT_TRUE(std::find(log.begin(), log.end(), "\r\nHttp.Sock.SSL.PFXfile: /certs/a.pfx\r\n") != log.end());

  // Nothing set: nothing handed over, nothing traced.
  http.SetArquivoPFX("");
  http.SetArquivoCertificado("");
  http.SetArquivoChavePrivada("");
  log.clear();
  http.HTTPGet(server.PlainURL("/x"));
  EXPECT_EQ(ssl.PFXfile(), "");
  // The password set at the start was never removed from the component; it is held back because
  // there is nothing for it to open.
  EXPECT_EQ(ssl.KeyPassword(), "");
  EXPECT_FALSE(Logged("\r\nHttp.Sock.SSL."));
}

}  // namespace
}  // namespace vero::foundation
