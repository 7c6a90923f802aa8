// The SigCorp providers through the factory against the stand-in: the
// message alone in a CDATA "xml" (row "sigcorp"), the standard wrapper
// under "Request" elements for a city whose "SubVersao" is 1 (row
// "sigcorp_request"), actions of the namespace and "#"; the DANFSe as a
// GET of "/danfse/<key>" (REST row "sigcorp_danfse"); the 2.03 dates by
// the city's "FormatoData" and its own cancellation answer.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "documents/nfse/providers/SigCorp/SigCorpProvider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/PedidosGravados.h"

namespace vero::documents::nfse::testes {
namespace {

using vero::rtl::EncodeDate;

const std::string kNameSpace = "urn:sigcorp:teste:ws";
const std::string kChave = "31062001122233300018100000000000034524050000000001";

class SigCorp203Aberto : public TVozuNFSeProviderSigCorp203 {
 public:
  using TVozuNFSeProviderSigCorp203::TVozuNFSeProviderSigCorp203;
  using TVozuNFSeProviderSigCorp203::TratarRetornoCancelaNFSe;
};

std::string LerBinario(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

class ProvedorSigCorp : public TRotaWsdlTeste {
 protected:
  void Preparar(const std::string& versao, const std::string& rota, const std::string& linhas = "",
                bool validar = false) {
    // 2.03 calls without the client certificate: the port that asks for
    // none.
    const bool semCertificado = versao == "2.03";
    const auto url = [&](const std::string& r) {
      return semCertificado ? "https://127.0.0.1:" + std::to_string(servidor.PortaCertificadoOpcional()) + "/nfse/" + r
                            : servidor.URLNFSe(r);
    };
    TRotaWsdlTeste::Preparar({.Provedor = "SigCorp", .Versao = versao, .Rota = rota,
                              .LinhasCidade = "ProNameSpace=" + kNameSpace + "\nHomNameSpace=" + kNameSpace +
                                              "\nProObterDANFSE=" + url("rest/sigcorp_danfse") + "\n" + linhas,
                              .Endereco = url("wsdl/" + rota)});
    // No SigCorp schema at hand for the program's own check (the route
    // judges the messages).
    provedor->GetConfigSchemas().Validar = validar;
    std::filesystem::remove(servidor.Pasta() / "nfse_rest.jsonl");
    std::filesystem::remove(servidor.Pasta() / "nfse_rest_falhas.json");
  }
  // The last request the route took (none: a failure, not a crash).
  nlohmann::json Ultimo() const {
    const auto p = Pedidos();
    EXPECT_FALSE(p.empty());
    return p.empty() ? nlohmann::json::object() : p.back();
  }
  std::vector<nlohmann::json> PedidosRest() const {
    return vero::testsupport::LerPedidosGravados(servidor.Pasta() / "nfse_rest.jsonl");
  }
  void FalharRest(const std::string& arquivo, int http = 200) {
    std::ofstream(servidor.Pasta() / "nfse_rest_falhas.json")
        << nlohmann::json{{"ObterDANFSE", {{"modo", "resposta"}, {"arquivo", arquivo}, {"http", http}}}}.dump();
  }
  std::vector<std::filesystem::path> Pdfs() const {
    std::vector<std::filesystem::path> r;
    if (!std::filesystem::exists(pasta.Path("notas"))) return r;
    for (const auto& e : std::filesystem::recursive_directory_iterator(pasta.Path("notas")))
      if (e.is_regular_file() && e.path().extension() == ".pdf") r.push_back(e.path());
    return r;
  }
  void Cancelar(const std::string& motivo = "Erro \"de\" valor & <total>") {
    TNFSeCancelaNFSeResponse& canc = nfse.WebService().CancelaNFSe;
    canc.Erros().Clear();
    canc.InfCancelamento().NumeroNFSe = "345";
    canc.InfCancelamento().CodCancelamento = "1";
    canc.InfCancelamento().MotCancelamento = motivo;
    provedor->CancelaNFSe();
  }
};

// 2.03 without "SubVersao": the message alone in a CDATA "xml", no header,
// the action the namespace + "#"; the receipt date month first, the
// caller's text as text, every secret masked in the saved files.
TEST_F(ProvedorSigCorp, Versao203EmiteConsultaECancelaNaFormaCDATA) {
  Preparar("2.03", "sigcorp");
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderSigCorp203*>(provedor), nullptr);
  Notas({"17", "18"});
  nfse.NotasFiscais().Items(0).NFSe().Servico.Discriminacao = "Linha \"um\" & <dois>";
  TWebServices& ws = nfse.WebService();
  ws.Emite.ModoEnvio = TmodoEnvio::meLoteAssincrono;
  ws.Emite.Lote = "12";
  provedor->Emite();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  EXPECT_EQ(ws.Emite.Protocolo, "202612290203");
  // "12/29/2026" read month first.
  EXPECT_EQ(vero::rtl::DateOf(ws.Emite.Data), EncodeDate(2026, 12, 29));
  auto p = Ultimo();
  ConferirPedido(p, "RecepcionarLoteRps", true);
  EXPECT_EQ(p["soapaction"], kNameSpace + "#RecepcionarLoteRps");
  const std::string corpo = p["corpo"];
  EXPECT_NE(corpo.find("<ws:RecepcionarLoteRps><xml><![CDATA[<EnviarLoteRpsEnvio"), std::string::npos) << corpo;
  EXPECT_NE(corpo.find("xmlns:ws=\"" + kNameSpace + "\""), std::string::npos) << corpo;
  EXPECT_EQ(corpo.find("cabecalho"), std::string::npos) << corpo;
  ASSERT_EQ(p["partes"].size(), 1u);
  const std::string msg = p["partes"][0]["xml"];
  EXPECT_NE(msg.find("Linha \"um\" &amp; &lt;dois&gt;"), std::string::npos) << msg;

  ws.ConsultaNFSeporRps.NumRPS = "17";
  ws.ConsultaNFSeporRps.Serie = "A1";
  ws.ConsultaNFSeporRps.Tipo = "1";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  ConferirPedido(Ultimo(), "ConsultarNfsePorRps", false);
  ASSERT_EQ(ws.ConsultaNFSeporRps.Resumos().Count(), 1);
  EXPECT_EQ(ws.ConsultaNFSeporRps.Resumos()[0]->NumeroNota, "345");

  Cancelar();
  TNFSeCancelaNFSeResponse& canc = ws.CancelaNFSe;
  ASSERT_TRUE(canc.Sucesso) << ErrosDaRespostaNFSe(canc);
  p = Ultimo();
  ConferirPedido(p, "CancelarNfse", true);
  EXPECT_EQ(p["soapaction"], kNameSpace + "#CancelarNfse");
  // Its own reading: the request confirmed, the date year first.
  EXPECT_EQ(vero::rtl::DateOf(canc.RetCancelamento().DataHora), EncodeDate(2024, 12, 25));
  EXPECT_EQ(canc.RetCancelamento().Pedido().IdentificacaoNfse.NumeroNFSe, "345");
  EXPECT_EQ(canc.RetCancelamento().Pedido().CodCancel, "1");
  ConferirSegredosMascarados();
}

// 2.04 with "SubVersao" 1: the standard wrapper under "Request" elements,
// the header for 2.04 escaped beside the message; the signed batch with
// its provider block; the reason a cancellation needs, its quote, "&" and
// "<" arriving as text.
TEST_F(ProvedorSigCorp, Versao204ComSubVersao1UsaOInvolucroPadrao) {
  Preparar("2.04", "sigcorp_request", "Params=SubVersao:1\n");
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderSigCorp204*>(provedor), nullptr);
  Notas({"21"});
  TWebServices& ws = nfse.WebService();
  ws.Emite.ModoEnvio = TmodoEnvio::meLoteAssincrono;
  ws.Emite.Lote = "13";
  provedor->Emite();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  EXPECT_EQ(ws.Emite.Protocolo, "202612290204");
  auto p = Ultimo();
  ConferirPedido(p, "RecepcionarLoteRps", true);
  EXPECT_EQ(p["soapaction"], kNameSpace + "#RecepcionarLoteRps");
  const std::string corpo = p["corpo"];
  EXPECT_NE(corpo.find("<ws:RecepcionarLoteRpsRequest><nfseCabecMsg>&lt;cabecalho"), std::string::npos) << corpo;
  ASSERT_EQ(p["partes"].size(), 2u);
  EXPECT_NE(std::string(p["partes"][0]["xml"]).find("<versaoDados>2.04</versaoDados>"), std::string::npos);
  const std::string lote = p["partes"][1]["xml"];
  EXPECT_NE(lote.find("<Prestador>"), std::string::npos) << lote;

  Cancelar();
  ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
  p = Ultimo();
  ConferirPedido(p, "CancelarNfse", true);
  const std::string pedido = p["partes"][1]["xml"];
  EXPECT_NE(pedido.find("Erro \"de\" valor &amp; &lt;total&gt;"), std::string::npos) << pedido;
  // Without a reason nothing is sent.
  const size_t antes = Pedidos().size();
  Cancelar("");
  EXPECT_FALSE(ws.CancelaNFSe.Sucesso);
  ASSERT_GE(ws.CancelaNFSe.Erros().Count(), 1);
  EXPECT_EQ(ws.CancelaNFSe.Erros()[0]->Codigo, "X110");
  EXPECT_EQ(Pedidos().size(), antes);
  ConferirSegredosMascarados();
}

// 2.04's substitution in the "Request" form: the signed substitution with
// the signed cancellation inside, its reason as text; both notes read.
TEST_F(ProvedorSigCorp, Substituicao204) {
  Preparar("2.04", "sigcorp_request", "Params=SubVersao:1\n");
  Notas({"703"});
  TNFSeSubstituiNFSeResponse& s = nfse.WebService().SubstituiNFSe;
  s.InfCancelamento().NumeroNFSe = "345";
  s.InfCancelamento().CodCancelamento = "1";
  s.InfCancelamento().MotCancelamento = "Troca \"de\" valor & <total>";
  provedor->SubstituiNFSe();
  ASSERT_TRUE(s.Sucesso) << ErrosDaRespostaNFSe(s);
  EXPECT_EQ(s.NumNotaSubstituida, "345");
  EXPECT_EQ(s.NumNotaSubstituidora, "346");
  const auto p = Ultimo();
  ConferirPedido(p, "SubstituirNfse", true);
  EXPECT_EQ(p["soapaction"], kNameSpace + "#SubstituirNfse");
  EXPECT_NE(std::string(p["corpo"]).find("<ws:SubstituirNfseRequest><nfseCabecMsg>"), std::string::npos);
  const std::string msg = p["partes"][1]["xml"];
  EXPECT_NE(msg.find("Troca \"de\" valor &amp; &lt;total&gt;"), std::string::npos) << msg;
  EXPECT_NE(msg.find("<SubstituicaoNfse"), std::string::npos) << msg;
  ConferirSegredosMascarados();
}

// The form goes by the city's parameter, not by the version: 2.04 without
// it speaks the CDATA form; any "SubVersao" but 1 too (one component per
// case: a city's parameters, once read, stay with it).
class FormaSigCorp : public ProvedorSigCorp, public ::testing::WithParamInterface<const char*> {};

TEST_P(FormaSigCorp, FormaCDATAPeloParametroDaCidade) {
  Preparar("2.04", "sigcorp", GetParam());
  nfse.WebService().ConsultaNFSeporRps.NumRPS = "17";
  nfse.WebService().ConsultaNFSeporRps.Serie = "A1";
  nfse.WebService().ConsultaNFSeporRps.Tipo = "1";
  provedor->ConsultaNFSeporRps();
  EXPECT_TRUE(nfse.WebService().ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(nfse.WebService().ConsultaNFSeporRps);
  const auto p = Ultimo();
  ConferirPedido(p, "ConsultarNfsePorRps", false);
  EXPECT_NE(std::string(p["corpo"]).find("<ws:ConsultarNfsePorRps><xml><![CDATA["), std::string::npos) << p["corpo"];
}
INSTANTIATE_TEST_SUITE_P(SigCorp, FormaSigCorp,
                         ::testing::Values("", "Params=SubVersao:2\n", "Params=SubVersao:x\n", "Params=Outro:1\n"));

// The city's SoapAction, when it has one, is the action's base in place of
// the namespace (and this description does not take it).
TEST_F(ProvedorSigCorp, AcaoDaSoapActionDaCidade) {
  Preparar("2.03", "sigcorp", "ProSoapAction=urn:acao:sigcorp\n");
  Cancelar();
  const auto p = Ultimo();
  EXPECT_EQ(p["soapaction"], "urn:acao:sigcorp#CancelarNfse");
  EXPECT_NE(p["recusa"], "");
  EXPECT_FALSE(nfse.WebService().CancelaNFSe.Sucesso);
}

// The DANFSe: a GET of the address, "/danfse/" and the key, without a
// body; the PDF saved under the key byte for byte. Validation never runs
// on it, and the next SOAP call goes to the address itself again.
TEST_F(ProvedorSigCorp, DanfseBaixadoESalvo) {
  Preparar("2.03", "sigcorp", "", true);
  ASSERT_TRUE(provedor->GetConfigSchemas().Validar);
  nfse.ObterDANFSE(kChave);
  TNFSeObterDANFSEResponse& r = nfse.WebService().ObterDANFSE;
  ASSERT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r);
  const auto pedidos = PedidosRest();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0]["caminho"], "/nfse/rest/sigcorp_danfse/danfse/" + kChave);
  EXPECT_EQ(pedidos[0]["metodo"], "GET");
  EXPECT_EQ(pedidos[0]["corpo"], "");
  EXPECT_EQ(pedidos[0]["recusa"], "") << pedidos[0]["recusa"];
  const auto pdfs = Pdfs();
  ASSERT_EQ(pdfs.size(), 1u);
  EXPECT_EQ(pdfs[0].filename(), kChave + "-nfse.pdf");
  EXPECT_EQ(r.ArquivoSalvo, pdfs[0].string());
  EXPECT_EQ(LerBinario(pdfs[0]),
            LerBinario(std::string(VERO_TESTDATA_DIR) + "/nfse-rest/sigcorp_danfse/ObterDANFSE.pdf"));
  const auto qpdf = pasta.Run("qpdf --check '" + pdfs[0].string() + "' 2>&1");
  EXPECT_EQ(qpdf.exitCode, 0) << qpdf.output;

  provedor->GetConfigSchemas().Validar = false;
  nfse.WebService().ConsultaNFSeporRps.NumRPS = "17";
  nfse.WebService().ConsultaNFSeporRps.Serie = "A1";
  nfse.WebService().ConsultaNFSeporRps.Tipo = "1";
  provedor->ConsultaNFSeporRps();
  EXPECT_TRUE(nfse.WebService().ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(nfse.WebService().ConsultaNFSeporRps);
  EXPECT_EQ(Ultimo()["caminho"], "/nfse/wsdl/sigcorp");
}

// The DANFSe's other answers: each its errors, in order, and no file.
TEST_F(ProvedorSigCorp, DanfseRespostasSemDocumento) {
  const struct {
    const char* arquivo;
    int http;
    std::vector<std::pair<std::string, std::string>> erros;  // code, correction
  } casos[] = {
      {"nao_encontrado", 404, {{"X214", ""}}},
      {"erros", 200, {{"E101", "Confira a chave"}, {"E102", "Use producao"}}},
      // JSON with no error is no DANFSe either.
      {"sem_erros", 200, {{"X214", ""}}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.arquivo);
    Preparar("2.04", "sigcorp");
    FalharRest(c.arquivo, c.http);
    nfse.ObterDANFSE(kChave);
    TNFSeObterDANFSEResponse& r = nfse.WebService().ObterDANFSE;
    EXPECT_FALSE(r.Sucesso);
    ASSERT_EQ(r.Erros().Count(), static_cast<int>(c.erros.size())) << ErrosDaRespostaNFSe(r);
    for (size_t i = 0; i < c.erros.size(); ++i) {
      EXPECT_EQ(r.Erros()[static_cast<int>(i)]->Codigo, c.erros[i].first);
      EXPECT_EQ(r.Erros()[static_cast<int>(i)]->Correcao, c.erros[i].second);
    }
    EXPECT_TRUE(Pdfs().empty());
  }
}

// No key, or one that would leave the path: "X118", nothing sent.
TEST_F(ProvedorSigCorp, DanfseSemChaveNaoChamaOServico) {
  Preparar("2.04", "sigcorp");
  for (const char* chave : {"", "../x", "a/b"}) {
    SCOPED_TRACE(chave);
    nfse.ObterDANFSE(chave);
    TNFSeObterDANFSEResponse& r = nfse.WebService().ObterDANFSE;
    EXPECT_FALSE(r.Sucesso);
    ASSERT_EQ(r.Erros().Count(), 1);
    EXPECT_EQ(r.Erros()[0]->Codigo, "X118");
  }
  EXPECT_TRUE(PedidosRest().empty());
}

// A proxy's page, a plain-text error, a fault or nothing instead of the
// answer: an error, never a success.
TEST_F(ProvedorSigCorp, RespostasRuinsSaoErro) {
  Preparar("2.03", "sigcorp");
  for (const char* modo : {"fault", "vazio", "html", "texto"}) {
    SCOPED_TRACE(modo);
    Falhar("CancelarNfse", modo);
    Cancelar();
    EXPECT_FALSE(nfse.WebService().CancelaNFSe.Sucesso);
    ASSERT_GE(nfse.WebService().CancelaNFSe.Erros().Count(), 1);
  }
}

// The 2.03 cancellation answer: its path, what each missing step reports,
// the date in the order "FormatoData" names (month first wins).
TEST_F(ProvedorSigCorp, Cancelamento203PeloProprioLeiaute) {
  const std::string ns = "<CancelarNfseResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\">";
  const auto resposta = [&](const std::string& data) {
    return ns + "<RetCancelamento><NfseCancelamento><Cancelamento><Confirmacao><Pedido>"
                "<InfPedidoCancelamento Id=\"Canc9\"><IdentificacaoNfse><Numero>9</Numero><Cnpj>11222333000181</Cnpj>"
                "<InscricaoMunicipal>77</InscricaoMunicipal><CodigoMunicipio>3000001</CodigoMunicipio>"
                "</IdentificacaoNfse><CodigoCancelamento>2</CodigoCancelamento></InfPedidoCancelamento></Pedido>"
                "<DataHoraCancelamento>" +
           data + "</DataHoraCancelamento></Confirmacao></Cancelamento></NfseCancelamento></RetCancelamento>" +
           "</CancelarNfseResposta>";
  };
  const struct {
    const char* params;
    std::string xml;
    const char* erro;
    vero::rtl::TDateTime data;
  } casos[] = {
      {"", resposta("2024/12/25"), "", EncodeDate(2024, 12, 25)},
      {"FormatoData:CancDDMMAAAA", resposta("25/12/2024"), "", EncodeDate(2024, 12, 25)},
      {"FormatoData:CancMMDDAAAA", resposta("12/25/2024"), "", EncodeDate(2024, 12, 25)},
      {"FormatoData:CancDDMMAAAA-CancMMDDAAAA", resposta("12/05/2024"), "", EncodeDate(2024, 12, 5)},
      {"", "", "X201", 0},
      {"", ns + "</CancelarNfseResposta>", "X209", 0},
      {"", ns + "<RetCancelamento/></CancelarNfseResposta>", "X210", 0},
      {"", ns + "<RetCancelamento><NfseCancelamento><Cancelamento/></NfseCancelamento></RetCancelamento>"
                "</CancelarNfseResposta>", "X204", 0},
      {"", ns + "<RetCancelamento><NfseCancelamento/></RetCancelamento></CancelarNfseResposta>", "X999", 0},
      {"", ns + "<RetCancelamento><NfseCancelamento><Cancelamento><Confirmacao><DataHoraCancelamento>"
                "2024/12/25</DataHoraCancelamento></Confirmacao></Cancelamento></NfseCancelamento>"
                "</RetCancelamento></CancelarNfseResposta>", "X999", EncodeDate(2024, 12, 25)},
      {"", ns + "<ListaMensagemRetorno><MensagemRetorno><Codigo>E79</Codigo><Mensagem>Nota ja cancelada</Mensagem>"
                "</MensagemRetorno></ListaMensagemRetorno></CancelarNfseResposta>", "E79", 0},
  };
  Preparar("2.03", "sigcorp");
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.params) + " " + c.xml);
    auto p = TVozuNFSeXProvider::Criar<SigCorp203Aberto>(&nfse);
    p->GetConfigGeral().Params.SetParams(c.params);
    TNFSeCancelaNFSeResponse r;
    r.SetXmlRetorno(c.xml);
    p->TratarRetornoCancelaNFSe(r);
    if (*c.erro == '\0') {
      EXPECT_EQ(r.Erros().Count(), 0) << ErrosDaRespostaNFSe(r);
      EXPECT_TRUE(r.Sucesso);
      EXPECT_EQ(r.RetCancelamento().Pedido().InfID.ID, "Canc9");
      EXPECT_EQ(r.RetCancelamento().Pedido().CodCancel, "2");
      EXPECT_EQ(r.RetCancelamento().Pedido().IdentificacaoNfse.NumeroNFSe, "9");
      EXPECT_EQ(r.RetCancelamento().Pedido().IdentificacaoNfse.CNPJ, "11222333000181");
      EXPECT_EQ(r.RetCancelamento().Pedido().IdentificacaoNfse.InscricaoMunicipal, "77");
      EXPECT_EQ(r.RetCancelamento().Pedido().IdentificacaoNfse.CodigoMunicipio, "3000001");
    } else {
      ASSERT_GE(r.Erros().Count(), 1);
      EXPECT_EQ(r.Erros()[0]->Codigo, c.erro) << ErrosDaRespostaNFSe(r);
    }
    EXPECT_EQ(vero::rtl::DateOf(r.RetCancelamento().DataHora), c.data);
  }
}

// What 2.04 sets over the family.
TEST_F(ProvedorSigCorp, Configuracao204) {
  Preparar("2.04", "sigcorp");
  const TConfigGeral& g = provedor->GetConfigGeral();
  EXPECT_EQ(g.QuebradeLinha, "|");
  EXPECT_TRUE(g.UseCertificateHTTP);
  EXPECT_TRUE(g.CancelamentoComMotivo);
  EXPECT_TRUE(g.FaixaComNumeroFinal);
  EXPECT_TRUE(provedor->GetConfigMsgDados().LoteComPrestador);
  const TConfigAssinar& a = provedor->GetConfigAssinar();
  EXPECT_TRUE(a.Rps && a.LoteRps && a.CancelarNFSe && a.RpsGerarNFSe && a.SubstituirNFSe);
  EXPECT_EQ(provedor->GetConfigWebServices().VersaoDados, "2.04");
  EXPECT_EQ(provedor->FormatoDataRecebimento, TFormatoCampo::fcDataHora);
  EXPECT_EQ(provedor->FormatoDataEmissao, TFormatoCampo::fcDataHora);
  EXPECT_EQ(provedor->FormatoDataHora, TFormatoCampo::fcDataHora);
}

// What 2.03 sets, and its date orders by the city's "FormatoData" (month
// first wins where both orders of a group are named); the receipt is
// always month first.
struct TCasoFormato {
  const char* params;
  TFormatoCampo emissao, hora;
};
class FormatosSigCorp203 : public ProvedorSigCorp, public ::testing::WithParamInterface<TCasoFormato> {};

TEST_P(FormatosSigCorp203, ConfiguracaoEFormatosDeData) {
  const TCasoFormato& c = GetParam();
  Preparar("2.03", "sigcorp", std::string("Params=") + c.params + "\n");
  const TConfigGeral& g = provedor->GetConfigGeral();
  EXPECT_EQ(g.QuebradeLinha, "|");
  EXPECT_FALSE(g.UseCertificateHTTP);
  EXPECT_FALSE(g.CancelamentoComMotivo);
  EXPECT_FALSE(provedor->GetConfigMsgDados().LoteComPrestador);
  const TConfigAssinar& a = provedor->GetConfigAssinar();
  EXPECT_TRUE(a.Rps && a.CancelarNFSe && a.RpsGerarNFSe);
  EXPECT_FALSE(a.LoteRps || a.SubstituirNFSe);
  EXPECT_EQ(provedor->GetConfigWebServices().VersaoDados, "2.03");
  EXPECT_EQ(provedor->FormatoDataRecebimento, TFormatoCampo::fcDataEUA);
  EXPECT_EQ(provedor->FormatoDataEmissao, c.emissao);
  EXPECT_EQ(provedor->FormatoDataHora, c.hora);
}

INSTANTIATE_TEST_SUITE_P(
    SigCorp, FormatosSigCorp203,
    ::testing::Values(TCasoFormato{"", TFormatoCampo::fcDataHora, TFormatoCampo::fcDataHora},
                      TCasoFormato{"FormatoData:NFSeDDMMAAAA", TFormatoCampo::fcDataBr, TFormatoCampo::fcDataHora},
                      TCasoFormato{"FormatoData:NFSeMMDDAAAA-CancDDMMAAAA", TFormatoCampo::fcDataEUA,
                                   TFormatoCampo::fcDataBr},
                      TCasoFormato{"FormatoData:NFSeDDMMAAAA-NFSeMMDDAAAA-CancMMDDAAAA-CancDDMMAAAA",
                                   TFormatoCampo::fcDataEUA, TFormatoCampo::fcDataEUA}));

}  // namespace
}  // namespace vero::documents::nfse::testes
