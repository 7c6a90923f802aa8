// Infisc on ABRASF 2.01 and 2.03 through the factory, against the
// stand-in's infisc201 and infisc203 rows (the operation element, header
// and message as XML, each message judged as sent by the ABRASF schema and
// its signatures by xmlsec1), the range answer repaired on the echo route;
// and Infisc's own API, whose DANFSe is at its own path.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "documents/nfse/providers/DefinicoesNFSe.h"
#include "documents/nfse/providers/Infisc/InfiscAPIPropriaProvider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/text/VozuEscapar.h"

namespace vero::documents::nfse::testes {
namespace {

// Sends emission, query, cancellation and DANFSe requests through the provider to a local server
// and checks both what was sent and what was read back. PrepararVersao, or Preparar directly for
// the own API, has to run first, because the tests use the provider, routes and request log it
// sets up. Version differences sit in small tables, and loops run the same steps for each row. The
// last two tests point the provider at echo routes, where DefinirRespostaNFSe fixes the answer
// before the call is made.
constexpr std::string_view kServicoABRASF = "http://nfse.abrasf.org.br";

class ProvedorInfisc2x : public TRotaWsdlTeste {
 protected:
  // The route name is the version without its dot: "2.01" gives "2" and "01", hence "infisc201".
  // This relies on a single-digit major version. Version 2.03 is judged by the 2.02 schema file,
  // and an address is passed when a test needs something other than the default route.
  void PrepararVersao(const std::string& AVersao, const std::string& AEndereco = "") {
    Preparar({.Provedor = "Infisc", .Versao = AVersao, .Rota = "infisc" + AVersao.substr(0, 1) + AVersao.substr(2),
              .Endereco = AEndereco, .EsquemaABRASF = AVersao == "2.01" ? "nfse_v2_01.xsd" : "nfse_v2_02.xsd"});
    // The program's own check reads the messages without the namespace
    // the system puts them in.
    provedor->GetConfigSchemas().Validar = false;
  }
  // Returns the error codes in list order. Comparing the whole vector also pins the count, so an
  // unexpected extra error fails the test.
  static std::vector<std::string> Codigos(TNFSeWebserviceResponse& r) {
    std::vector<std::string> c;
    for (int i = 0; i < r.Erros().Count(); ++i) c.push_back(r.Erros()[i]->Codigo);
    return c;
  }
};

TEST_F(ProvedorInfisc2x, VersoesAssinaturasECabecalho) {
  const struct {
    const char* versao;
    const char* ns;
    std::string cabecalho;
    // True for 2.03, the row expected to sign the RPS inside GerarNfse, to cancel with the series
    // and to send the final number in a range query.
    bool segunda;
  } casos[] = {
      {"2.01", "", "<cabecalho versao=\"2.01\"><versaoDados>2.01</versaoDados></cabecalho>", false},
      {"2.03", "http://nfse.abrasf.org.br",
       "<cabecalho versao=\"2.03\" xmlns=\"http://nfse.abrasf.org.br\"><versaoDados>2.03</versaoDados></cabecalho>", true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.versao);
    PrepararVersao(c.versao);
    const TConfigWebServices& ws = provedor->GetConfigWebServices();
    EXPECT_EQ(ws.VersaoDados, c.versao);
    EXPECT_EQ(ws.VersaoAtributo, c.versao);
    const TConfigMsgDados& md = provedor->GetConfigMsgDados();
    EXPECT_EQ(md.Cabecalho, c.cabecalho);
    // The three message namespaces follow the header's: empty in 2.01, the ABRASF address in 2.03.
    EXPECT_EQ(md.LoteRpsSincrono.NameSpace, c.ns);
    EXPECT_EQ(md.XmlRps.NameSpace, c.ns);
    EXPECT_EQ(md.CancelarNFSe.NameSpace, c.ns);
    const TConfigAssinar& a = provedor->GetConfigAssinar();
    // These flags decide which messages get signed. They are joined in one expression, so a
    // failure tells that some flag is off but not which.
    EXPECT_TRUE(a.Rps && a.LoteRps && a.ConsultarLote && a.ConsultarNFSeRps && a.ConsultarNFSePorFaixa &&
                a.ConsultarNFSeServicoPrestado && a.ConsultarNFSeServicoTomado && a.CancelarNFSe);
    EXPECT_FALSE(a.ConsultarSituacao || a.LoteGerarNFSe || a.SubstituirNFSe);
    EXPECT_EQ(a.RpsGerarNFSe, c.segunda);
    const TConfigGeral& g = provedor->GetConfigGeral();
    EXPECT_EQ(g.CancelamentoComSerie, c.segunda);
    EXPECT_EQ(g.FaixaComNumeroFinal, c.segunda);
    EXPECT_EQ(g.ModoEnvio, TmodoEnvio::meLoteSincrono);
  }
}

// The synchronous lot, the range query and the cancellation of each
// version, each request judged by the stand-in.
TEST_F(ProvedorInfisc2x, LoteFaixaECancelamentoPelaRota) {
  const struct {
    const char* versao;
    // The expected start of the SOAP Body, from the operation element to the message root. It
    // fixes that header and message go in as XML, not as escaped text, and whether the root
    // carries a namespace.
    std::string abertura;
    bool numeroFinal;
  } casos[] = {
      {"2.01",
       "<RecepcionarLoteRpsSincrono><nfseCabecMsg><cabecalho versao=\"2.01\"><versaoDados>2.01</versaoDados>"
       "</cabecalho></nfseCabecMsg><nfseDadosMsg><EnviarLoteRpsSincronoEnvio>",
       false},
      {"2.03",
       "<RecepcionarLoteRpsSincrono><nfseCabecMsg><cabecalho versao=\"2.03\" xmlns=\"http://nfse.abrasf.org.br\">"
       "<versaoDados>2.03</versaoDados></cabecalho></nfseCabecMsg><nfseDadosMsg><EnviarLoteRpsSincronoEnvio "
       "xmlns=\"http://nfse.abrasf.org.br\">",
       true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.versao);
    PrepararVersao(c.versao);
    Notas({"10"});
    TNFSeEmiteResponse& e = nfse.WebService().Emite;
    // Automatic mode leaves the choice to the provider, whose configured mode is the synchronous
    // lot; the operation checked below confirms that it was used.
    e.ModoEnvio = TmodoEnvio::meAutomatico;
    e.Lote = "12";
    provedor->Emite();
    ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e) << (Pedidos().empty() ? "" : Pedidos().back().dump());
    EXPECT_EQ(e.Protocolo, "202612290203");
    EXPECT_EQ(e.NumeroNota, "345");
    // One request exactly, in both passes of the loop, so the log has to start empty after each
    // PrepararVersao.
    ASSERT_EQ(Pedidos().size(), 1u);
    ConferirPedido(Pedidos()[0], "RecepcionarLoteRpsSincrono", true);
    const std::string corpo = Pedidos()[0]["corpo"];
    EXPECT_NE(corpo.find(" xmlns=\"" + std::string(kServicoABRASF) + "\"><soapenv:Header/><soapenv:Body>" + c.abertura),
              std::string::npos)
        << corpo.substr(0, 600);

    // A range of a single note, 15 to 15, to see what happens to the final number when it equals
    // the first.
    TNFSeConsultaNFSeResponse& f = nfse.WebService().ConsultaNFSe;
    f.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorFaixa;
    f.InfConsultaNFSe().NumeroIniNFSe = "15";
    f.InfConsultaNFSe().NumeroFinNFSe = "15";
    f.InfConsultaNFSe().Pagina = 1;
    provedor->ConsultaNFSe();
    ASSERT_TRUE(f.Sucesso) << ErrosDaRespostaNFSe(f);
    ConferirPedido(Pedidos().back(), "ConsultarNfseFaixa", true);
    const std::string faixa = Pedidos().back()["partes"][1]["xml"];
    // Compares presence with the expected flag, so it works both ways: 2.03 must send the final
    // number even when it equals the first, and 2.01 must leave it out.
    EXPECT_EQ(faixa.find("<NumeroNfseFinal>15</NumeroNfseFinal>") != std::string::npos, c.numeroFinal) << faixa;
    EXPECT_NE(faixa.find("<NumeroNfseInicial>15</NumeroNfseInicial>"), std::string::npos) << faixa;

    TNFSeCancelaNFSeResponse& k = nfse.WebService().CancelaNFSe;
    k.InfCancelamento().NumeroNFSe = "345";
    // The series starts out empty in both versions: 2.01 has to cancel without it, while 2.03 has
    // to refuse.
    k.InfCancelamento().SerieNFSe.clear();
    k.InfCancelamento().CodCancelamento = "1";
    const size_t antes = Pedidos().size();
    provedor->CancelaNFSe();
    if (c.numeroFinal) {
      // 2.03 cancels with the series.
      EXPECT_EQ(Codigos(k), std::vector<std::string>{"X112"});
      // The refusal comes before anything is sent, so the log has not grown. With the series
      // filled in, the same response object is used again and must end in success.
      EXPECT_EQ(Pedidos().size(), antes);
      k.InfCancelamento().SerieNFSe = "A1";
      provedor->CancelaNFSe();
    }
    ASSERT_TRUE(k.Sucesso) << ErrosDaRespostaNFSe(k);
    ConferirPedido(Pedidos().back(), "CancelarNfse", true);
  }
}

// The range and services-taken answers whose end tag came out lost, and a
// stray "<Signature>)" in a text, are repaired before the answer element
// is sought; the note is read.
TEST_F(ProvedorInfisc2x, RespostasSemFimReparadas) {
  // The echo route answers with whatever DefinirRespostaNFSe was given, which lets the test supply
  // a malformed answer.
  PrepararVersao("2.01", servidor.URLNFSe("eco-infisc201"));
  std::ifstream f(std::string(VERO_TESTDATA_DIR) + "/nfse-wsdl/abrasf2-padrao/ConsultarNfseFaixa.xml");
  std::string lista((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  const size_t ini = lista.find("<ListaNfse>"), fim = lista.rfind("</ListaNfse>");
  ASSERT_NE(ini, std::string::npos);
  ASSERT_NE(fim, std::string::npos);
  // Cuts the fixture down to its note list; 12 is the length of "</ListaNfse>", so the end tag is
  // kept.
  lista = lista.substr(ini, fim + 12 - ini);
  // A text that holds what the system writes there.
  const std::string outras = "<OutrasInformacoes>Emitida em ambiente de teste</OutrasInformacoes>";
  ASSERT_NE(lista.find(outras), std::string::npos);
  // The brackets are escaped here and once more when the whole answer is escaped below, so they
  // are still text after the Body is decoded. The repair is expected to turn them into square
  // brackets, giving "[Signature]" in the note read.
  lista.replace(lista.find(outras), outras.size(), "<OutrasInformacoes>Nota (ver &lt;Signature&gt;)</OutrasInformacoes>");
  const struct {
    TtpConsulta tipo;
    const char* resposta;
  } casos[] = {{TtpConsulta::tcPorFaixa, "ConsultarNfseFaixa"}, {TtpConsulta::tcServicoTomado, "ConsultarNfseServicoTomado"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.resposta);
    // Two names differ just in their ending: "ConsultarNfseFaixaResponse" wraps the operation, and
    // "ConsultarNfseFaixaResposta" is the answer element inside it, the one whose end tag is
    // damaged.
    const std::string resposta = std::string(c.resposta) + "Resposta";
    // The answer escaped as the Body's text, its own end tag a start tag
    // before the operation's end.
    servidor.DefinirRespostaNFSe(
        200, "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>" +
                 vero::foundation::EscaparTextoXml("<" + std::string(c.resposta) + "Response><" + resposta +
                                                   " xmlns=\"http://www.abrasf.org.br/nfse.xsd\">" + lista + "<" +
                                                   resposta + "></" + c.resposta + "Response>") +
                 "</soap:Body></soap:Envelope>");
    // Empties the list so that the count of 1 below can come from this answer alone, not from the
    // previous pass.
    nfse.NotasFiscais().Clear();
    TNFSeConsultaNFSeResponse& r = nfse.WebService().ConsultaNFSe;
    r.InfConsultaNFSe().tpConsulta = c.tipo;
    // Numbers and dates are both filled in, so one setup serves the query by range and the one for
    // services taken.
    r.InfConsultaNFSe().NumeroIniNFSe = "345";
    r.InfConsultaNFSe().NumeroFinNFSe = "345";
    r.InfConsultaNFSe().DataInicial = vero::rtl::EncodeDate(2024, 5, 1);
    r.InfConsultaNFSe().DataFinal = vero::rtl::EncodeDate(2024, 5, 31);
    provedor->ConsultaNFSe();
    EXPECT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r);
    ASSERT_EQ(nfse.NotasFiscais().Count(), 1);
    EXPECT_EQ(nfse.NotasFiscais().Items(0).NFSe().Numero, "345");
    EXPECT_EQ(nfse.NotasFiscais().Items(0).NFSe().OutrasInformacoes, "Nota (ver [Signature])");
  }
}

// The own API: the national provider, the DANFSe at "/nfse/pdf/" + key by
// GET; without a key nothing is sent.
TEST_F(ProvedorInfisc2x, APIPropriaDanfseNoCaminhoDoSistema) {
  // The Params line in the city's section is what selects the own API; the cast below confirms
  // that the factory built that class.
  Preparar({.Provedor = "Infisc", .Versao = "1.00", .Rota = "infisc", .LinhasCidade = "Params=APIPropria:\n",
            .Endereco = servidor.URLNFSe("eco-infisc-api")});
  auto* api = dynamic_cast<TVozuNFSeProviderInfiscAPIPropria*>(provedor);
  ASSERT_NE(api, nullptr);
  const std::string chave = "43000001200000000000000000000000000000000000001";
  servidor.DefinirRespostaNFSe(200, "%PDF-1.4\n1 0 obj<<>>endobj\ntrailer<<>>\n%%EOF\n", "application/pdf");
  TNFSeObterDANFSEResponse& d = nfse.WebService().ObterDANFSE;
  d.ChaveNFSe = chave;
  provedor->ObterDANFSE();
  EXPECT_TRUE(d.Sucesso) << ErrosDaRespostaNFSe(d);
  // A GET has no message to record, so XmlEnvio holds the relative path. The server sees the same
  // path after its own route prefix.
  EXPECT_EQ(d.XmlEnvio(), "/nfse/pdf/" + chave);
  ASSERT_FALSE(servidor.Pedidos().empty());
  const auto p = servidor.Pedidos().back();
  EXPECT_EQ(p["metodo"], "GET");
  EXPECT_EQ(p["caminho"], "/nfse/eco-infisc-api/nfse/pdf/" + chave);

  const size_t antes = servidor.Pedidos().size();
  // An empty key and one with path characters are refused alike, since the key becomes part of the
  // request path. The errors are not cleared between passes, so finding exactly one X118 each time
  // also shows that a call does not pile its errors on those of the last.
  for (const char* ruim : {"", "../x"}) {
    SCOPED_TRACE(ruim);
    d.ChaveNFSe = ruim;
    provedor->ObterDANFSE();
    EXPECT_EQ(Codigos(d), std::vector<std::string>{"X118"});
  }
  EXPECT_EQ(servidor.Pedidos().size(), antes);
}

}  // namespace
}  // namespace vero::documents::nfse::testes
