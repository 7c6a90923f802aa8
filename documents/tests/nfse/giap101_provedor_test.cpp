// Giap's layout 1.01 through the factory against the stand-in's REST route
// (testsupport/sefaz/nfse_rest.py, row "giap101"): the batch a signed
// ABRASF 1.00 message, which the route judges by the ABRASF schema and
// xmlsec1; the query, the cancellation and every reply as the own layout,
// the errors read with the status as text and "messages" items of
// attributes or children.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "documents/nfse/providers/Giap/GiapProvider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse::testes {
namespace {

std::vector<std::string> Descricoes(TNFSeWebserviceResponse& r) {
  std::vector<std::string> d;
  for (int i = 0; i < r.Erros().Count(); ++i) d.push_back(r.Erros()[i]->Codigo + ":" + r.Erros()[i]->Descricao);
  return d;
}

constexpr const char* kNsLote = "http://www.giap.com.br/servico_enviar_lote_rps_envio_v03.xsd";
constexpr const char* kNsTipos = "http://www.giap.com.br/tipos_v03.xsd";

class ProvedorGiap101 : public TRotaWsdlTeste {
 protected:
  void SetUp() override {
    const std::string base =
        "https://127.0.0.1:" + std::to_string(servidor.PortaCertificadoOpcional()) + "/nfse/rest/giap101/";
    Preparar({.Provedor = "Giap",
              .Versao = "1.01",
              .LinhasCidade = "ProConsultarNFSeRps=" + base + "consultar\nProCancelarNFSe=" + base + "cancelar\n",
              .Endereco = base + "enviar"});
    for (const char* arq : {"nfse_rest.jsonl", "nfse_rest_falhas.json"}) std::filesystem::remove(servidor.Pasta() / arq);
    nfse.Configuracoes().Geral().Emitente().InscMun = "77.88";
  }
  void TearDown() override { std::filesystem::remove(servidor.Pasta() / "nfse_rest_falhas.json"); }
  std::vector<nlohmann::json> PedidosRest() const {
    return vero::testsupport::LerPedidosGravados(servidor.Pasta() / "nfse_rest.jsonl");
  }
  void Responder(const std::string& AOperacao, const std::string& AArquivo) {
    std::ofstream(servidor.Pasta() / "nfse_rest_falhas.json")
        << nlohmann::json{{AOperacao, {{"modo", "resposta"}, {"arquivo", AArquivo}}}}.dump();
  }
  TNFSeEmiteResponse& Emitir(TmodoEnvio AModo = TmodoEnvio::meAutomatico) {
    Notas({"701"});
    // The building-site group, which the schema spells otherwise.
    TNFSe& n = nfse.NotasFiscais().Items(0).NFSe();
    n.ConstrucaoCivil.CodigoObra = "OB-77";
    n.ConstrucaoCivil.Art = "ART-5";
    // A nature the schema takes.
    n.NaturezaOperacao = TnfseNaturezaOperacao::no51;
    TNFSeEmiteResponse& e = nfse.WebService().Emite;
    e.ModoEnvio = AModo;
    e.Lote = "12";
    provedor->Emite();
    return e;
  }
  TNFSeConsultaNFSeporRpsResponse& Consultar(const std::string& ACodigo) {
    TNFSeConsultaNFSeporRpsResponse& r = nfse.WebService().ConsultaNFSeporRps;
    r.NumeroRps = r.NumRPS = "701";
    r.CodVerificacao = ACodigo;
    provedor->ConsultaNFSeporRps();
    return r;
  }
  TNFSeCancelaNFSeResponse& Cancelar(const std::string& ACodigo, const std::string& ANumero) {
    TNFSeCancelaNFSeResponse& c = nfse.WebService().CancelaNFSe;
    c.InfCancelamento().CodCancelamento = ACodigo;
    c.InfCancelamento().NumeroNFSe = ANumero;
    provedor->CancelaNFSe();
    return c;
  }
  std::string Xpath(const std::string& AXml, const std::string& ACaminho) {
    std::string t = caixa.Must("xmllint --xpath 'string(" + ACaminho + ")' -", AXml);
    if (!t.empty() && t.back() == '\n') t.pop_back();
    return t;
  }

  vero::testsupport::TToolSandbox caixa{"vero-giap101-xml"};
};

TEST_F(ProvedorGiap101, FabricaEConfiguracao) {
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderGiap101*>(provedor), nullptr);
  EXPECT_EQ(dynamic_cast<TVozuNFSeProviderGiap*>(provedor), nullptr);
  const TConfigGeral& g = provedor->GetConfigGeral();
  EXPECT_EQ(g.QuebradeLinha, "\\n");
  EXPECT_TRUE(g.Autenticacao.RequerChaveAutorizacao);
  EXPECT_TRUE(g.Autenticacao.RequerCertificado);
  EXPECT_EQ(g.ModoEnvio, TmodoEnvio::meLoteAssincrono);
  const auto& sd = g.ServicosDisponibilizados;
  EXPECT_TRUE(sd.EnviarLoteAssincrono && sd.ConsultarRps && sd.CancelarNfse);
  EXPECT_FALSE(sd.ConsultarSituacao || sd.ConsultarLote || sd.ConsultarNfse);
  const TConfigMsgDados& md = provedor->GetConfigMsgDados();
  EXPECT_EQ(md.Prefixo, "ns3");
  EXPECT_EQ(md.PrefixoTipos, "ns4");
  EXPECT_EQ(md.ConsultarNFSePorFaixa.ElementoDoc, "ConsultarNfseEnvio");
  EXPECT_EQ(md.XmlRps.NameSpace, kNsTipos);
  EXPECT_EQ(md.LoteRps.NameSpace, kNsLote);
  // The header stands in the settings as one well-formed element.
  EXPECT_EQ(Xpath(md.Cabecalho, "/*[local-name()=\"cabecalho\"]/@versao"), "3");
  EXPECT_EQ(Xpath(md.Cabecalho, "/*[local-name()=\"cabecalho\"]/versaoDados"), "3");
  EXPECT_EQ(Xpath(md.Cabecalho, "namespace-uri(/*)"), "http://www.giap.com.br/cabecalho_v03.xsd");
  EXPECT_TRUE(provedor->GetConfigAssinar().LoteRps);
  EXPECT_EQ(provedor->GetConfigSchemas().Recepcionar, "servico_enviar_lote_rps_envio_v03.xsd");
  EXPECT_FALSE(provedor->GetConfigSchemas().Validar);
  // The framework's ISS-withheld codes, not the own layout's.
  EXPECT_EQ(provedor->IssRetidoToStr(TnfseIssRetido::stNormal), "2");
}

// The batch: the ABRASF 1.00 message under the system's namespaces, signed
// (the route checks schema and signature, and both headers); the reply read
// as the own layout's. The query by code, the cancellation, no call more.
TEST_F(ProvedorGiap101, EmiteConsultaECancela) {
  TNFSeEmiteResponse& e = Emitir();
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  auto p = PedidosRest().back();
  EXPECT_EQ(p["operacao"], "RecepcionarLoteRps");
  EXPECT_EQ(p["recusa"], "");
  EXPECT_EQ(p["valido"], true) << p["erro_xsd"];
  EXPECT_EQ(p["assinado"], true) << p["erro_assinatura"];
  EXPECT_EQ(p["cabecalhos"]["Authorization"], "77.88-AutorizQ7\"&<");
  EXPECT_EQ(p["cabecalhos"]["postman-token"], "AutorizQ7\"&<");
  const std::string lote = p["corpo"];
  EXPECT_EQ(Xpath(lote, "name(/*)"), "ns3:EnviarLoteRpsEnvio");
  EXPECT_EQ(Xpath(lote, "namespace-uri(/*)"), kNsLote);
  EXPECT_EQ(Xpath(lote, "count(/*/*[local-name()=\"LoteRps\"]/*[local-name()=\"ListaRps\"]/*)"), "1");
  EXPECT_EQ(Xpath(lote, "//*[local-name()=\"LoteRps\"]/*[local-name()=\"NumeroLote\"]"), "12");
  EXPECT_EQ(Xpath(lote, "namespace-uri(//*[local-name()=\"Rps\"])"), kNsTipos);
  EXPECT_EQ(Xpath(lote, "//*[local-name()=\"ConstrucaoCivil\"]/*[local-name()=\"CodigoObra\"]"), "OB-77");
  EXPECT_EQ(e.NumeroNota, "901");
  EXPECT_EQ(e.CodigoVerificacao, "GP-901");
  EXPECT_EQ(e.Situacao, "200");
  EXPECT_EQ(e.Link, "https://giap.exemplo.gov.br/nota?n=901&c=GP-901");
  EXPECT_EQ(e.NumeroRps, "701");
  ASSERT_EQ(e.Resumos().Count(), 1);
  EXPECT_EQ(e.Resumos()[0]->CodigoVerificacao, "GP-901");
  ASSERT_EQ(nfse.NotasFiscais().Count(), 1);
  TNotaFiscal& nota = nfse.NotasFiscais().Items(0);
  EXPECT_EQ(nota.NFSe().Numero, "901");
  EXPECT_EQ(nota.NFSe().tpXML, TtpXML::txmlNFSe);
  EXPECT_TRUE(std::filesystem::exists(nota.NomeArqNfse)) << nota.NomeArqNfse;
  EXPECT_EQ(std::filesystem::path(nota.NomeArqNfse).filename(), "901-nfse.xml");

  // The code under its 1.01 name, not the own layout's; the issue date,
  // which is no date here, is not read.
  TNFSeConsultaNFSeporRpsResponse& r = Consultar("GP-901");
  ASSERT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r);
  p = PedidosRest().back();
  EXPECT_EQ(p["operacao"], "ConsultarNfsePorRps");
  EXPECT_EQ(p["corpo"], "<consulta><inscricaoMunicipal>7788</inscricaoMunicipal>"
                        "<codigoVerificacao>GP-901</codigoVerificacao></consulta>");
  EXPECT_EQ(r.CodigoVerificacao, "GP-901");
  EXPECT_EQ(r.DescSituacao, "Nota Autorizada");
  EXPECT_EQ(r.NumeroNota, "901");
  EXPECT_EQ(r.Link, "https://giap.exemplo.gov.br/nota?n=901&c=GP-901");
  EXPECT_EQ(r.Data, 0);

  TNFSeCancelaNFSeResponse& c = Cancelar("2", "901");
  ASSERT_TRUE(c.Sucesso) << ErrosDaRespostaNFSe(c);
  p = PedidosRest().back();
  EXPECT_EQ(p["operacao"], "CancelarNfse");
  EXPECT_EQ(p["corpo"], "<nfe><cancelaNota><codigoMotivo>2</codigoMotivo><numeroNota>901</numeroNota>"
                        "</cancelaNota></nfe>");
  EXPECT_EQ(c.Lote, "77");
  EXPECT_EQ(PedidosRest().size(), 3u);
  ConferirSegredosMascarados();
}

// The family refuses the modes it has no message for; nothing is sent. The
// own layout's checks of query and cancellation, in their order.
TEST_F(ProvedorGiap101, Recusas) {
  for (TmodoEnvio m : {TmodoEnvio::meLoteSincrono, TmodoEnvio::meUnitario, TmodoEnvio::meTeste}) {
    SCOPED_TRACE(static_cast<int>(m));
    EXPECT_EQ(Descricoes(Emitir(m)), std::vector<std::string>{"X001:Serviço não implementado pelo Provedor."});
  }
  EXPECT_EQ(Descricoes(Consultar("")),
            std::vector<std::string>{"X117:Código de Verificação/Validação não informado."});
  EXPECT_EQ(Descricoes(Cancelar("", "")), std::vector<std::string>{"X109:Código de Cancelamento não informado."});
  EXPECT_EQ(Descricoes(Cancelar("2", "")), std::vector<std::string>{"X108:Número da NFSe não informado."});
  EXPECT_TRUE(PedidosRest().empty());
}

// A quote, "&" and "<" in the code and the reason arrive as text.
TEST_F(ProvedorGiap101, ValoresEscapados) {
  Consultar("GP\"&<1");
  auto p = PedidosRest().back();
  EXPECT_EQ(p["recusa"], "");
  EXPECT_EQ(Xpath(p["corpo"], "/consulta/codigoVerificacao"), "GP\"&<1");
  Cancelar("2\"&<", "9<01");
  p = PedidosRest().back();
  EXPECT_EQ(p["recusa"], "");
  EXPECT_EQ(Xpath(p["corpo"], "/nfe/cancelaNota/codigoMotivo"), "2\"&<");
  EXPECT_EQ(Xpath(p["corpo"], "/nfe/cancelaNota/numeroNota"), "9<01");
}

// The 1.01 error reader over the replies the system may give, in the
// emission and in the query.
TEST_F(ProvedorGiap101, Respostas) {
  const struct {
    const char* arquivo;
    std::vector<std::string> erros;
  } casos[] = {
      // A "messages" with text: the status as the code.
      {"Erro400", {"400:Aliquota invalida"}},
      // A status that is no number is kept as it reads.
      {"StatusTexto", {"falha:Servico fora do ar"}},
      // The first "messages" without text: one error per item, from its
      // attributes or its children.
      {"ErrosAtributos", {"E10:RPS & lote ja informados", "E11:Aliquota invalida"}},
      // A bare text in the reply's shape: no status, so no code.
      {"TextoSimples", {":Servico indisponivel - em manutencao"}},
      // 200 with a message, and another status without one: no error.
      {"Status200ComMensagem", {}},
      {"Status500SemMensagem", {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.arquivo);
    Responder("RecepcionarLoteRps", c.arquivo);
    TNFSeEmiteResponse& e = Emitir();
    EXPECT_EQ(Descricoes(e), c.erros);
    EXPECT_EQ(e.Sucesso, c.erros.empty());
    EXPECT_EQ(e.Resumos().Count(), c.erros.empty() ? 1 : 0);
    Responder("ConsultarNfsePorRps", c.arquivo);
    EXPECT_EQ(Descricoes(Consultar("GP-901")), c.erros);
  }
  Responder("ConsultarNfsePorRps", "ConsultaCancelada");
  TNFSeConsultaNFSeporRpsResponse& r = Consultar("GP-901");
  EXPECT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r);
  EXPECT_EQ(r.DescSituacao, "Nota Cancelada");
  EXPECT_EQ(r.Cancelamento().DataHora, vero::rtl::EncodeDate(2024, 6, 12));
  // Its code stands under the own layout's name only.
  EXPECT_EQ(r.CodigoVerificacao, "");
}

}  // namespace
}  // namespace vero::documents::nfse::testes
