// The ABRASF 1.00 systems whose clients are rows alone, made by the factory
// for a city of theirs and run against the stand-in's WSDL-driven route
// (which refuses a wrong action, body element or wrapper, judges each
// message with xmllint against the system's schema and each signature with
// xmlsec1): geNFe (escaped in "inputXML"), GovBr (escaped in
// "tem:xmlEnvio", actions by service interface), ISSCuritiba (SOAP 1.2,
// the message as XML in the operation element), ISSNatal (header and
// message escaped, no action), Lexsom (the message as XML in "xml"),
// MetropolisWeb (escaped in a request element of its own) and
// ISSSalvador (CDATA, one service description per service, no
// cancellation).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/tests/nfse/ComponenteNFSeTeste.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

const std::string kEsquemas = std::string(VERO_TESTDATA_DIR) + "/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/";

struct TSistema {
  const char* provedor;  // its name in the services INI
  const char* rota;      // the stand-in's row
  const char* esquemas;  // the schema folder its "nfse.xsd" comes from
  const char* versaoSoap;
  const char* nameSpace;  // of the body element
  // Body element and action of emission, RPS query and cancellation.
  const char* elementos[3];
  const char* acoes[3];
  // Which of batch, situation, batch query, RPS query and cancellation
  // carry a signature, and which the stand-in's schema judges (the ABRASF
  // 1.00 schema here has no signature in the queries and puts the
  // cancellation's after the request).
  bool assinados[5];
  bool julgados[5];
  bool escapada;  // the message travels as escaped text
  // Its HTTPS calls offer the client certificate.
  bool comCertificado;
  // Its messages pass its "nfse.xsd" before they go (not where the
  // schema here is not the system's own).
  bool validarLocal;
  // The header sent beside each message; nullptr: none.
  const char* cabecalho;
  // Its schema file in the folder, and the description's names of the
  // batch, situation, batch query, RPS query and cancellation (none: the
  // ABRASF names).
  const char* xsd = "nfse.xsd";
  const char* operacoes[5] = {};
};

const TSistema kSistemas[] = {
    {"geNFe", "genfe", "ABRASF", "1.1", "urn:NFSE",
     {"RecepcionarLoteRPSRequest", "ConsultarNfseRpsRequest", "CancelarNfseRequest"},
     {"urn:NFSE#RecepcionarLoteRPS", "urn:NFSE#ConsultarNfseRps", "urn:NFSE#CancelarNfse"},
     {true, true, true, true, true}, {true, false, false, false, false}, true, false, false, nullptr},
    {"GovBR", "dueto", "ABRASF", "1.1", "http://tempuri.org/",
     {"RecepcionarLoteRps", "ConsultarNfsePorRps", "CancelarNfse"},
     {"http://tempuri.org/INFSEGeracao/RecepcionarLoteRps", "http://tempuri.org/INFSEConsultas/ConsultarNfsePorRps",
      "http://tempuri.org/INFSEGeracao/CancelarNfse"},
     {true, false, false, false, true}, {true, true, true, true, false}, true, false, false, nullptr},
    {"ISSCuritiba", "egoverne", "EGOVERNE", "1.2", "https://www.e-governeapps2.com.br/",
     {"RecepcionarLoteRps", "ConsultarNfsePorRps", "CancelarNfse"},
     {"https://www.e-governeapps2.com.br/RecepcionarLoteRps", "https://www.e-governeapps2.com.br/ConsultarNfsePorRps",
      "https://www.e-governeapps2.com.br/CancelarNfse"},
     {true, false, false, false, false}, {true, true, true, true, true}, false, true, true, nullptr},
    // No SOAP action; versao "1" and data version "2" in the header. Its
    // RPS carries the NBS code its city's schema predates.
    {"ISSNatal", "natal", "NATALENSE", "1.1", "https://wsnfsev1.natal.rn.gov.br:8444",
     {"RecepcionarLoteRpsRequest", "ConsultarNfsePorRpsRequest", "CancelarNfseRequest"},
     {"", "", ""},
     {true, false, false, false, true}, {false, true, true, true, true}, true, true, false,
     "<cabecalho versao=\"1\" xmlns=\"http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd\">"
     "<versaoDados>2</versaoDados></cabecalho>"},
    // The message as XML in "xml", the action the namespace and the method.
    {"Lexsom", "lexsom", "LEXSOM", "1.1", "http://tempuri.org/",
     {"RecebeLoteRPS", "ConsultarNFSEPorRPS", "CancelamentoNFSE"},
     {"http://tempuri.org/RecebeLoteRPS", "http://tempuri.org/ConsultarNFSEPorRPS",
      "http://tempuri.org/CancelamentoNFSE"},
     {true, false, false, false, true}, {true, true, true, true, true}, false, false, true, nullptr, "NFSE.xsd",
     {"RecebeLoteRPS", "ConsultarSituacaoLoteRPS", "ConsultarLoteRPS", "ConsultarNFSEPorRPS", "CancelamentoNFSE"}},
    // Header and message escaped in a request element inside the
    // operation's, no action; each RPS signed besides the batch. Its RPS
    // carries reform groups its city's schema predates.
    {"MetropolisWeb", "metropolis", "METROPOLIS", "1.1", "http://endpoint.nfse.ws.webservicenfse.edza.com.br/",
     {"RecepcionarLoteRps", "ConsultarNfsePorRps", "CancelarNfse"},
     {"", "", ""},
     {true, false, false, false, true}, {false, true, true, true, true}, true, false, false,
     "<cabecalho versao=\"1.00\" xmlns=\"http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd\">"
     "<versaoDados>1.00</versaoDados></cabecalho>"},
};

class Abrasf1Envelopes : public ::testing::TestWithParam<TSistema> {
 protected:
  void SetUp() override {
    const TSistema& s = GetParam();
    servidor.Reiniciar();
    pastaServidor = servidor.Pasta().string();
    for (const char* arq : {"nfse_wsdl.jsonl", "nfse_wsdl_falhas.json"}) std::filesystem::remove(pastaServidor + "/" + arq);
    std::ofstream ini(pasta.Path("servicos.ini"));
    ini << "[" << s.provedor << "]\nVersao=1.00\n[3000001]\nNome=Cidade Teste\nUF=PR\nProvedor=" << s.provedor
        << "\nProRecepcionar=" << Endereco(s.comCertificado) << "\n"
        // The same system behind the listener that demands a certificate.
        << "[3000002]\nNome=Outra Cidade\nUF=PR\nProvedor=" << s.provedor
        << "\nProRecepcionar=" << Endereco(true) << "\n";
    ini.close();
    PrepararComponenteNFSe(nfse, pasta.Path("servicos.ini"), pasta.Path("notas"), servidor.ArquivoAC(), false);
    // The provider's own check before sending: its "nfse.xsd".
    const std::string xsd = pasta.Path(std::string("Schemas/") + s.provedor + "/1.00");
    std::filesystem::create_directories(xsd);
    std::filesystem::copy_file(kEsquemas + s.esquemas + "/" + s.xsd, xsd + "/nfse.xsd");
    std::filesystem::copy_file(kEsquemas + s.esquemas + "/xmldsig-core-schema20020212.xsd",
                               xsd + "/xmldsig-core-schema20020212.xsd");
    nfse.Configuracoes().Arquivos().SetPathSchemas(pasta.Path("Schemas") + "/");
    nfse.Configuracoes().Geral().SetCodigoMunicipio(3000001);
    provedor = nfse.Provider();
    ASSERT_NE(provedor, nullptr);
    provedor->GetConfigSchemas().Validar = s.validarLocal;
  }

  // The route of the system on the listener that demands a client
  // certificate, or on the one that takes it only when offered.
  std::string Endereco(bool AExigeCertificado) const {
    const std::string rota = std::string("wsdl/") + GetParam().rota;
    if (AExigeCertificado) return servidor.URLNFSe(rota);
    return "https://127.0.0.1:" + std::to_string(servidor.PortaCertificadoOpcional()) + "/nfse/" + rota;
  }

  std::vector<nlohmann::json> Pedidos() const {
    std::vector<nlohmann::json> r;
    std::ifstream f(pastaServidor + "/nfse_wsdl.jsonl");
    for (std::string linha; std::getline(f, linha);)
      if (!linha.empty()) r.push_back(nlohmann::json::parse(linha));
    return r;
  }
  void Falhar(const std::string& operacao, const std::string& modo) {
    std::ofstream(pastaServidor + "/nfse_wsdl_falhas.json") << nlohmann::json{{operacao, {{"modo", modo}}}}.dump();
  }

  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
  vero::testsupport::TToolSandbox pasta{"vero-nfse-abrasf1-env"};
  std::string pastaServidor;
  TVozuNFSeX nfse;
  IVozuNFSeXProvider* provedor = nullptr;
};

TEST_P(Abrasf1Envelopes, EmiteConsultaECancelaComOWSDLOEsquemaEAsAssinaturas) {
  const TSistema& s = GetParam();
  TWebServices& ws = nfse.WebService();
  nfse.NotasFiscais().Clear();
  for (const char* n : {"10", "11"}) {
    TNFSe& rps = nfse.NotasFiscais().New().NFSe();
    PreencherRpsComponente(rps, n);
    // The codes of each schema: taxed in the city.
    rps.NaturezaOperacao =
        s.esquemas == std::string("ABRASF") ? TnfseNaturezaOperacao::no50 : TnfseNaturezaOperacao::no1;
  }
  ws.Emite.ModoEnvio = TmodoEnvio::meLoteAssincrono;
  ws.Emite.Lote = "12";
  provedor->Emite();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  EXPECT_EQ(ws.Emite.Protocolo, "100202612290001");
  EXPECT_EQ(vero::rtl::FormatDateTime("yyyy-mm-dd hh:nn", ws.Emite.Data), "2026-12-29 09:30");

  ws.ConsultaSituacao.Protocolo = ws.Emite.Protocolo;
  provedor->ConsultaSituacao();
  ASSERT_TRUE(ws.ConsultaSituacao.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaSituacao);
  EXPECT_EQ(ws.ConsultaSituacao.Situacao, "4");

  ws.ConsultaLoteRps.Protocolo = ws.Emite.Protocolo;
  provedor->ConsultaLoteRps();
  ASSERT_TRUE(ws.ConsultaLoteRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaLoteRps);
  ASSERT_EQ(ws.ConsultaLoteRps.Resumos().Count(), 1);
  EXPECT_EQ(ws.ConsultaLoteRps.Resumos()[0]->NumeroNota, "201");
  // The returned note lands in the note of its RPS.
  EXPECT_NE(nfse.NotasFiscais().Items(0).XmlNfse.find("<Numero>201</Numero>"), std::string::npos);

  ws.ConsultaNFSeporRps.NumRPS = "10";
  ws.ConsultaNFSeporRps.Serie = "A1";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  EXPECT_EQ(ws.ConsultaNFSeporRps.NumeroNota, "201");

  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "201";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
  EXPECT_EQ(vero::rtl::FormatDateTime("yyyy-mm-dd hh:nn", ws.CancelaNFSe.DataCanc), "2026-12-29 11:00");

  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 5u);
  const char* operacoes[] = {"RecepcionarLoteRps", "ConsultarSituacaoLoteRps", "ConsultarLoteRps",
                             "ConsultarNfsePorRps", "CancelarNfse"};
  for (size_t i = 0; i < pedidos.size(); ++i) {
    SCOPED_TRACE(operacoes[i]);
    const auto& p = pedidos[i];
    EXPECT_EQ(p["recusa"], "");
    EXPECT_EQ(p["operacao"], s.operacoes[i] ? s.operacoes[i] : operacoes[i]);
    EXPECT_EQ(p["versao"], s.versaoSoap);
    ASSERT_EQ(p["partes"].size(), s.cabecalho ? 2u : 1u) << p.dump();
    if (s.cabecalho) {
      EXPECT_EQ(p["partes"][0]["xml"], s.cabecalho);
    }
    const auto& m = p["partes"].back();
    if (s.julgados[i])
      EXPECT_EQ(m["valido"], true) << m["erro_xsd"];
    else
      EXPECT_TRUE(m["valido"].is_null());
    if (s.assinados[i])
      EXPECT_EQ(m["assinado"], true) << m["erro_assinatura"];
    else
      EXPECT_TRUE(m["assinado"].is_null()) << m["xml"];
    // The message as escaped text or as elements in the operation element.
    const std::string corpo = p["corpo"];
    EXPECT_EQ(corpo.find("&lt;") != std::string::npos, s.escapada) << corpo;
  }
  const size_t indices[] = {0, 3, 4};
  for (size_t k = 0; k < 3; ++k) {
    const auto& p = pedidos[indices[k]];
    EXPECT_EQ(p["elemento"], "{" + std::string(s.nameSpace) + "}" + s.elementos[k]);
    const std::string acao = s.versaoSoap == std::string("1.2")
                                 ? std::string(p["tipo"]).substr(std::string(p["tipo"]).find("action=\"") + 8)
                                 : p["soapaction"].is_null() ? std::string() : std::string(p["soapaction"]);
    EXPECT_EQ(acao.substr(0, acao.find('"')), s.acoes[k]);
  }
  // GovBr signs each RPS and not the batch; ISSNatal both; the others
  // the batch.
  const std::string lote = pedidos[0]["partes"].back()["xml"];
  size_t assinaturas = 0;
  for (size_t k = lote.find("</Signature>"); k != std::string::npos; k = lote.find("</Signature>", k + 1)) ++assinaturas;
  const std::string nome = s.provedor;
  EXPECT_EQ(assinaturas, nome == "GovBR" ? 2u : nome == "ISSNatal" || nome == "MetropolisWeb" ? 3u : 1u) << lote;
}

// What a caller gives the message arrives as its text, whatever it holds.
TEST_P(Abrasf1Envelopes, AspasEComercialEMenorQueNoPedidoChegamComoTexto) {
  TNFSeCancelaNFSeResponse& r = nfse.WebService().CancelaNFSe;
  const std::string numero = "20\"1&<b>";
  r.InfCancelamento().NumeroNFSe = numero;
  r.InfCancelamento().CodCancelamento = "1";
  provedor->GetConfigSchemas().Validar = false;
  provedor->CancelaNFSe();
  // Whatever the schema says of such a number, what the route unwrapped is
  // read back.
  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  ASSERT_FALSE(pedidos[0]["partes"].empty()) << pedidos[0].dump();
  TVozuXmlDocument doc;
  doc.LoadFromXml(pedidos[0]["partes"].back()["xml"].get<std::string>());
  ASSERT_NE(doc.Root(), nullptr);
  std::string lido;
  std::function<void(TVozuXmlNode*)> achar = [&](TVozuXmlNode* n) {
    for (int i = 0; i < n->ChildNodes().Count(); ++i) {
      TVozuXmlNode* f = n->ChildNodes()[i];
      if (f->LocalName() == "Numero" && lido.empty()) lido = f->Content();
      achar(f);
    }
  };
  achar(doc.Root());
  EXPECT_EQ(lido, numero);
}

struct TFalha {
  const char* modo;
  const char* codigo;  // "" none
  const char* trecho;
};

TEST_P(Abrasf1Envelopes, FalhasDoServicoViramErrosEOAvisoNaoImpede) {
  const TFalha falhas[] = {
      {"fault", "X999", "Servico indisponivel"},
      {"vazio", "X999", "WebService retornou um XML vazio."},
      {"http500", "X999", ""},
      {"html", "X999", ""},
      {"texto", "X999", ""},
      {"alerta", "", ""},
  };
  TNFSeConsultaSituacaoResponse& r = nfse.WebService().ConsultaSituacao;
  for (const TFalha& f : falhas) {
    SCOPED_TRACE(f.modo);
    Falhar(GetParam().operacoes[1] ? GetParam().operacoes[1] : "ConsultarSituacaoLoteRps", f.modo);
    r.Protocolo = "100202612290001";
    provedor->ConsultaSituacao();
    if (!*f.codigo) {
      EXPECT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r);
      EXPECT_EQ(r.Situacao, "4");
      continue;
    }
    EXPECT_FALSE(r.Sucesso);
    ASSERT_GE(r.Erros().Count(), 1);
    EXPECT_EQ(r.Erros()[0]->Codigo, f.codigo);
    EXPECT_NE(r.Erros()[0]->Descricao.find(f.trecho), std::string::npos) << r.Erros()[0]->Descricao;
  }
}

// geNFe and GovBr call without the client certificate: a listener that
// demands one refuses them, while ISSCuritiba offers it there.
TEST_P(Abrasf1Envelopes, CertificadoDoClienteSoNoSistemaQueOUsa) {
  const TSistema& s = GetParam();
  nfse.Configuracoes().Geral().SetCodigoMunicipio(3000002);
  IVozuNFSeXProvider* p = nfse.Provider();
  ASSERT_NE(p, nullptr);
  TNFSeConsultaSituacaoResponse& r = nfse.WebService().ConsultaSituacao;
  r.Protocolo = "100202612290001";
  p->GetConfigSchemas().Validar = false;
  p->ConsultaSituacao();
  EXPECT_EQ(r.Sucesso, s.comCertificado) << ErrosDaRespostaNFSe(r);
  EXPECT_EQ(Pedidos().size(), s.comCertificado ? 1u : 0u);
  if (!s.comCertificado) {
    ASSERT_EQ(r.Erros().Count(), 1);
    EXPECT_EQ(r.Erros()[0]->Codigo, "X999");
    EXPECT_NE(r.Erros()[0]->Descricao.find("handshake"), std::string::npos) << r.Erros()[0]->Descricao;
  }
}

INSTANTIATE_TEST_SUITE_P(Sistemas, Abrasf1Envelopes, ::testing::ValuesIn(kSistemas),
                         [](const auto& i) { return std::string(i.param.provedor); });


// ======== ISSSalvador ========

// One service description per service; the message in a CDATA section,
// actions by service interface, no cancellation, the receipt dated day
// first.
class ProvedorISSSalvador : public ::testing::Test {
 protected:
  void SetUp() override {
    servidor.Reiniciar();
    pastaServidor = servidor.Pasta().string();
    for (const char* arq : {"nfse_wsdl.jsonl", "nfse_wsdl_falhas.json"}) std::filesystem::remove(pastaServidor + "/" + arq);
    std::ofstream ini(pasta.Path("servicos.ini"));
    ini << "[ISSSalvador]\nVersao=1.00\n[3000001]\nNome=Cidade Teste\nUF=BA\nProvedor=ISSSalvador\n"
        << "ProRecepcionar=" << servidor.URLNFSe("wsdl/salvador_envio") << "\n"
        << "ProConsultarSituacao=" << servidor.URLNFSe("wsdl/salvador_situacao") << "\n"
        << "ProConsultarLote=" << servidor.URLNFSe("wsdl/salvador_lote") << "\n"
        << "ProConsultarNFSeRps=" << servidor.URLNFSe("wsdl/salvador_rps") << "\n"
        << "ProConsultarNFSe=" << servidor.URLNFSe("wsdl/salvador_nfse") << "\n"
        // Its batch answered by the echo route, whatever the test sets.
        << "[3000002]\nNome=Outra Cidade\nUF=BA\nProvedor=ISSSalvador\nProRecepcionar=" << servidor.URLNFSe()
        << "\n";
    ini.close();
    PrepararComponenteNFSe(nfse, pasta.Path("servicos.ini"), pasta.Path("notas"), servidor.ArquivoAC(), false);
    nfse.Configuracoes().Geral().SetCodigoMunicipio(3000001);
    provedor = nfse.Provider();
    ASSERT_NE(provedor, nullptr);
  }
  void Emitir() {
    nfse.NotasFiscais().Clear();
    TNFSe& rps = nfse.NotasFiscais().New().NFSe();
    PreencherRpsComponente(rps, "10");
    rps.NaturezaOperacao = TnfseNaturezaOperacao::no1;
    nfse.WebService().Emite.ModoEnvio = TmodoEnvio::meLoteAssincrono;
    nfse.WebService().Emite.Lote = "12";
    provedor->Emite();
  }
  std::vector<nlohmann::json> Pedidos() const {
    std::vector<nlohmann::json> r;
    std::ifstream f(pastaServidor + "/nfse_wsdl.jsonl");
    for (std::string linha; std::getline(f, linha);)
      if (!linha.empty()) r.push_back(nlohmann::json::parse(linha));
    return r;
  }

  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
  vero::testsupport::TToolSandbox pasta{"vero-nfse-salvador"};
  std::string pastaServidor;
  TVozuNFSeX nfse;
  IVozuNFSeXProvider* provedor = nullptr;
};

TEST_F(ProvedorISSSalvador, EmiteEConsultaComADataDoRecebimentoDiaPrimeiro) {
  TWebServices& ws = nfse.WebService();
  Emitir();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  EXPECT_EQ(ws.Emite.Protocolo, "100202612290001");
  // Written "29/12/2026 09:30:00".
  EXPECT_EQ(vero::rtl::FormatDateTime("yyyy-mm-dd", ws.Emite.Data), "2026-12-29");

  ws.ConsultaSituacao.Protocolo = ws.Emite.Protocolo;
  provedor->ConsultaSituacao();
  ASSERT_TRUE(ws.ConsultaSituacao.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaSituacao);
  EXPECT_EQ(ws.ConsultaSituacao.Situacao, "4");
  ws.ConsultaLoteRps.Protocolo = ws.Emite.Protocolo;
  provedor->ConsultaLoteRps();
  ASSERT_TRUE(ws.ConsultaLoteRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaLoteRps);
  ws.ConsultaNFSeporRps.NumRPS = "10";
  ws.ConsultaNFSeporRps.Serie = "A1";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  EXPECT_EQ(ws.ConsultaNFSeporRps.NumeroNota, "201");

  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 4u);
  const struct {
    const char* operacao;
    const char* acao;
    const char* argumento;
    bool assinado;
  } esperados[] = {
      {"EnviarLoteRPS", "http://tempuri.org/IEnvioLoteRPS/EnviarLoteRPS", "<tem:loteXML><![CDATA[<EnviarLoteRpsEnvio",
       true},
      {"ConsultarSituacaoLoteRPS", "http://tempuri.org/IConsultaSituacaoLoteRPS/ConsultarSituacaoLoteRPS",
       "<tem:loteXML><![CDATA[<ConsultarSituacaoLoteRpsEnvio", false},
      {"ConsultarLoteRPS", "http://tempuri.org/IConsultaLoteRPS/ConsultarLoteRPS",
       "<tem:loteXML><![CDATA[<ConsultarLoteRpsEnvio", false},
      {"ConsultarNfseRPS", "http://tempuri.org/IConsultaNfseRPS/ConsultarNfseRPS",
       "<tem:consultaxml><![CDATA[<ConsultarNfseRpsEnvio", false},
  };
  for (size_t i = 0; i < pedidos.size(); ++i) {
    SCOPED_TRACE(esperados[i].operacao);
    const auto& p = pedidos[i];
    EXPECT_EQ(p["recusa"], "");
    EXPECT_EQ(p["operacao"], esperados[i].operacao);
    EXPECT_EQ(p["soapaction"], esperados[i].acao);
    const std::string corpo = p["corpo"];
    EXPECT_NE(corpo.find(esperados[i].argumento), std::string::npos) << corpo;
    // No header travels.
    EXPECT_EQ(corpo.find("cabecalho"), std::string::npos) << corpo;
    ASSERT_EQ(p["partes"].size(), 1u);
    EXPECT_EQ(p["partes"][0]["valido"], true) << p["partes"][0]["erro_xsd"];
    if (esperados[i].assinado) {
      EXPECT_EQ(p["partes"][0]["assinado"], true) << p["partes"][0]["erro_assinatura"];
    }
  }
}

TEST_F(ProvedorISSSalvador, CancelamentoNaoESuportadoENadaVai) {
  TNFSeCancelaNFSeResponse& r = nfse.WebService().CancelaNFSe;
  r.InfCancelamento().NumeroNFSe = "201";
  r.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  EXPECT_FALSE(r.Sucesso);
  EXPECT_EQ(ErrosDaRespostaNFSe(r), "X001 Serviço não implementado pelo Provedor.\n");
  EXPECT_TRUE(r.XmlEnvio().empty());
  EXPECT_TRUE(Pedidos().empty());
  EXPECT_EQ(nfse.Status(), TStatusNFSeX::stNFSeOcioso);
}

// The batch answer as the echo route gives it back: Sucesso follows the
// error list, the date is read day first where it is; an answer with
// neither a protocol nor a message is no receipt (the family's check).
TEST_F(ProvedorISSSalvador, RespostaDoLoteLidaPelaListaDeErros) {
  const std::string ns = "http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd";
  const struct {
    const char* caso;
    std::string resposta;  // the batch answer ("" none)
    bool sucesso;
    const char* erros;  // the first line of the errors
    const char* protocolo;
    const char* data;
  } casos[] = {
      {"so o protocolo", "<EnviarLoteRpsResposta xmlns=\"" + ns + "\"><Protocolo>77</Protocolo></EnviarLoteRpsResposta>",
       true, "", "77", ""},
      {"sem data nem protocolo", "<EnviarLoteRpsResposta xmlns=\"" + ns + "\"><NumeroLote>12</NumeroLote></EnviarLoteRpsResposta>",
       false, "X999 Erro de Conexão: A resposta não traz o elemento Protocolo (HTTP 200): ", "", ""},
      {"dia 05 de marco",
       "<EnviarLoteRpsResposta xmlns=\"" + ns +
           "\"><DataRecebimento>05/03/2026 08:00:00</DataRecebimento><Protocolo>78</Protocolo></EnviarLoteRpsResposta>",
       true, "", "78", "2026-03-05"},
      {"erro da prefeitura",
       "<EnviarLoteRpsResposta xmlns=\"" + ns +
           "\"><ListaMensagemRetorno><MensagemRetorno><Codigo>E10</Codigo><Mensagem>RPS ja informado"
           "</Mensagem><Correcao>Outro numero</Correcao></MensagemRetorno></ListaMensagemRetorno>"
           "</EnviarLoteRpsResposta>",
       false, "E10 RPS ja informado\n", "", ""},
  };
  nfse.Configuracoes().Geral().SetCodigoMunicipio(3000002);
  provedor = nfse.Provider();
  ASSERT_NE(provedor, nullptr);
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    std::string escapada = c.resposta;
    for (size_t k = 0; (k = escapada.find('<', k)) != std::string::npos;) escapada.replace(k, 1, "&lt;");
    servidor.DefinirRespostaNFSe(
        200, "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
             "<EnviarLoteRPSResponse xmlns=\"http://tempuri.org/\"><EnviarLoteRPSResult>" +
                 escapada + "</EnviarLoteRPSResult></EnviarLoteRPSResponse></soap:Body></soap:Envelope>");
    TNFSeEmiteResponse& e = nfse.WebService().Emite;
    e.Clear();
    Emitir();
    EXPECT_EQ(e.Sucesso, c.sucesso) << e.XmlRetorno();
    const std::string erros = ErrosDaRespostaNFSe(e);
    if (*c.erros)
      EXPECT_EQ(erros.rfind(c.erros, 0), 0u) << erros;
    else
      EXPECT_EQ(erros, "");
    EXPECT_EQ(e.Protocolo, c.protocolo);
    EXPECT_EQ(e.Data == 0 ? std::string() : vero::rtl::FormatDateTime("yyyy-mm-dd", e.Data), c.data);
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes

namespace vero::documents::nfse::testes {
namespace {

// MetropolisWeb writes a description's line breaks as "&#xd;".
TEST(MetropolisWebQuebra, DescricaoComQuebrasLevaOSubstituto) {
  TVozuNFSeX nfse;
  nfse.Configuracoes().Geral().SetProvedor(TnfseProvedor::proMetropolisWeb);
  nfse.Configuracoes().Geral().SetVersao(TVersaoNFSe::ve100);
  nfse.CriarProvedor();
  ASSERT_NE(nfse.Provider(), nullptr);
  TNFSe n;
  PreencherRpsComponente(n, "10");
  n.Servico.Discriminacao = "Linha um\r\nLinha dois\nLinha tres";
  std::string xml, alertas;
  nfse.Provider()->GerarXml(n, xml, alertas);
  TVozuXmlDocument doc;
  doc.LoadFromXml(xml);
  std::string lido;
  std::function<void(TVozuXmlNode*)> achar = [&](TVozuXmlNode* no) {
    for (int i = 0; i < no->ChildNodes().Count(); ++i) {
      if (no->ChildNodes()[i]->LocalName() == "Discriminacao") lido = no->ChildNodes()[i]->Content();
      achar(no->ChildNodes()[i]);
    }
  };
  achar(doc.Root());
  EXPECT_EQ(lido, "Linha um&#xd;Linha dois&#xd;Linha tres") << xml;
}

}  // namespace
}  // namespace vero::documents::nfse::testes
