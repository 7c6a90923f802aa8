// The Giap provider (its own layout) through the factory against the
// stand-in's REST route (testsupport/sefaz/nfse_rest.py, row "giap"):
// plain XML posted under the registration-and-key header and the key's
// own, judged by xmllint here; the replies' "notaFiscal" read for the
// notes, their status and messages, a bare text put in the reply's shape.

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

using vero::rtl::EncodeDate;

// Joins each error as "code:description", so one vector comparison checks the codes, the texts,
// their order and their number. No errors gives an empty vector.
std::vector<std::string> Descricoes(TNFSeWebserviceResponse& r) {
  std::vector<std::string> d;
  for (int i = 0; i < r.Erros().Count(); ++i) d.push_back(r.Erros()[i]->Codigo + ":" + r.Erros()[i]->Descricao);
  return d;
}

// Each test gets a provider set to the local REST route. Responder plants a reply, Emitir,
// Consultar and Cancelar fill the request and run the provider, and PedidosRest reads back what
// reached the route.
class ProvedorGiap : public TRotaWsdlTeste {
 protected:
  void SetUp() override {
    const std::string base =
        "https://127.0.0.1:" + std::to_string(servidor.PortaCertificadoOpcional()) + "/nfse/rest/giap/";
    // The sending address has its own field, while query and cancellation are name=value lines,
    // each ended by a line break. The three differ only in the last path segment.
    Preparar({.Provedor = "Giap",
              .LinhasCidade = "ProConsultarNFSeRps=" + base + "consultar\nProCancelarNFSe=" + base + "cancelar\n",
              .Endereco = base + "enviar"});
    // The tests count requests from zero, so an old record must go before each one, and a reply
    // planted earlier would change the answers. Removing a file that does not exist is no error.
    for (const char* arq : {"nfse_rest.jsonl", "nfse_rest_falhas.json"}) std::filesystem::remove(servidor.Pasta() / arq);
    nfse.Configuracoes().Geral().Emitente().InscMun = "77.88";
  }
  // Runs even when an ASSERT ended the test early, so a planted reply does not outlive its test.
  void TearDown() override { std::filesystem::remove(servidor.Pasta() / "nfse_rest_falhas.json"); }
  std::vector<nlohmann::json> PedidosRest() const {
    return vero::testsupport::LerPedidosGravados(servidor.Pasta() / "nfse_rest.jsonl");
  }
  // Each call replaces the whole file, so one operation at a time has a planted reply: planting
  // one for CancelarNfse drops the one for ConsultarNfsePorRps. The temporary stream closes at the
  // end of the statement, before the next request can be made.
  void Responder(const std::string& AOperacao, const std::string& AArquivo) {
    std::ofstream(servidor.Pasta() / "nfse_rest_falhas.json")
        << nlohmann::json{{AOperacao, {{"modo", "resposta"}, {"arquivo", AArquivo}}}}.dump();
  }
  // Clearing the list first lets a test emit several times and still start with one RPS. The
  // result is the component's own response object, so a later call changes what an earlier
  // reference shows.
  TNFSeEmiteResponse& Emitir() {
    nfse.NotasFiscais().Clear();
    TNotaFiscal& nota = nfse.NotasFiscais().New();
    EXPECT_TRUE(nota.LerArqIni(std::string(VERO_TESTDATA_DIR) + "/nfse-layouts/giap-siappa-rps.ini"));
    // The emission reply is matched to the list by RPS number, so this must be the number the
    // reply names, whatever the INI holds.
    nota.NFSe().IdentificacaoRps.Numero = "701";
    TNFSeEmiteResponse& e = nfse.WebService().Emite;
    e.ModoEnvio = TmodoEnvio::meAutomatico;
    e.Lote = "12";
    provedor->Emite();
    return e;
  }
  // The request carries the registration and the verification code but not the RPS number, so an
  // empty ACodigo is refused although both number fields are filled.
  TNFSeConsultaNFSeporRpsResponse& Consultar(const std::string& ACodigo) {
    TNFSeConsultaNFSeporRpsResponse& r = nfse.WebService().ConsultaNFSeporRps;
    r.NumeroRps = r.NumRPS = "701";
    r.CodVerificacao = ACodigo;
    provedor->ConsultaNFSeporRps();
    return r;
  }
  // Both fields are set on every call, empty ones included, so a value from an earlier
  // cancellation cannot hide a missing one.
  TNFSeCancelaNFSeResponse& Cancelar(const std::string& ACodigo, const std::string& ANumero) {
    TNFSeCancelaNFSeResponse& c = nfse.WebService().CancelaNFSe;
    c.InfCancelamento().CodCancelamento = ACodigo;
    c.InfCancelamento().NumeroNFSe = ANumero;
    provedor->CancelaNFSe();
    return c;
  }
  // The document goes in by standard input and string() reduces the result to text; the line break
  // xmllint adds is cut. ACaminho must hold no single quote, since the whole expression stands
  // between single quotes.
  std::string Xpath(const std::string& AXml, const std::string& ACaminho) {
    std::string t = caixa.Must("xmllint --xpath 'string(" + ACaminho + ")' -", AXml);
    if (!t.empty() && t.back() == '\n') t.pop_back();
    return t;
  }

  vero::testsupport::TToolSandbox caixa{"vero-giap-xml"};
};

TEST_F(ProvedorGiap, FabricaConfiguracaoECodigosDoIssRetido) {
  // Fatal on failure, because the following lines use the pointer.
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderGiap*>(provedor), nullptr);
  const TConfigGeral& g = provedor->GetConfigGeral();
  EXPECT_EQ(g.NomeAtributoId, "");
  EXPECT_EQ(g.QuebradeLinha, "\r\n");
  EXPECT_FALSE(g.UseCertificateHTTP);
  EXPECT_TRUE(g.EnviarChaveAutorizacao);
  EXPECT_EQ(g.ModoEnvio, TmodoEnvio::meLoteAssincrono);
  // With both follow-up queries off, each operation makes one request; the count of three in the
  // next test depends on it.
  EXPECT_FALSE(g.ConsultarLoteAposEnvio);
  EXPECT_FALSE(g.ConsultarNFSeAposCancelar);
  EXPECT_FALSE(g.Autenticacao.RequerCertificado);
  EXPECT_TRUE(g.Autenticacao.RequerChaveAutorizacao);
  const auto& sd = g.ServicosDisponibilizados;
  EXPECT_TRUE(sd.EnviarLoteAssincrono && sd.ConsultarRps && sd.CancelarNfse);
  EXPECT_FALSE(sd.EnviarLoteSincrono || sd.EnviarUnitario || sd.ConsultarLote || sd.ConsultarNfse);
  EXPECT_TRUE(g.Particularidades.PermiteTagOutrasInformacoes);
  const TConfigMsgDados& md = provedor->GetConfigMsgDados();
  EXPECT_EQ(md.XmlRps.ElementoInf, "notaFiscal");
  EXPECT_EQ(md.XmlRps.ElementoDoc, "nfe");
  EXPECT_EQ(md.LoteRps.ElementoInf, "notaFiscal");
  EXPECT_EQ(md.LoteRps.ElementoDoc, "nfe");
  EXPECT_EQ(md.LoteRps.NameSpace, "");
  EXPECT_FALSE(provedor->GetConfigSchemas().Validar);

  using IR = TnfseIssRetido;
  // Only withheld and not withheld have a code. The other two kinds give empty text in both
  // conversions.
  const struct {
    IR valor;
    const char* codigo;
    const char* descricao;
  } casos[] = {{IR::stRetencao, "1", "1 - Sim"}, {IR::stNormal, "0", "0 - Não"},
               {IR::stSubstituicao, "", ""}, {IR::stNenhum, "", ""}};
  for (const auto& c : casos) {
    EXPECT_EQ(provedor->IssRetidoToStr(c.valor), c.codigo);
    EXPECT_EQ(provedor->IssRetidoDescricao(c.valor), c.descricao);
  }
  bool ok = false;
  EXPECT_EQ(provedor->StrToIssRetido(ok, "1"), IR::stRetencao);
  EXPECT_TRUE(ok);
  EXPECT_EQ(provedor->StrToIssRetido(ok, "0"), IR::stNormal);
  EXPECT_TRUE(ok);
  // An unknown code gives the same value as "0", so only the flag tells them apart.
  EXPECT_EQ(provedor->StrToIssRetido(ok, "2"), IR::stNormal);
  EXPECT_FALSE(ok);
}

// The batch "<nfe>" of the flat RPS under both headers (the route refuses
// it otherwise); the note back with its numbers, a summary, the note of RPS
// 701 holding them and saved; the query by verification code; the
// cancellation by reason code and number.
TEST_F(ProvedorGiap, EmiteConsultaECancela) {
  TNFSeEmiteResponse& e = Emitir();
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  // A copy, since the vector returned by PedidosRest is gone after this statement.
  auto p = PedidosRest().back();
  EXPECT_EQ(p["operacao"], "RecepcionarLoteRps");
  EXPECT_EQ(p["recusa"], "");
  // The registration keeps its dot here, and the key's quote, ampersand and less-than sign go raw,
  // without XML escapes.
  EXPECT_EQ(p["cabecalhos"]["Authorization"], "77.88-AutorizQ7\"&<");
  EXPECT_EQ(p["cabecalhos"]["postman-token"], "AutorizQ7\"&<");
  const std::string lote = p["corpo"];
  EXPECT_EQ(lote, e.XmlEnvio());
  EXPECT_EQ(Xpath(lote, "count(/nfe/notaFiscal)"), "1");
  // A search limited to position 0 is a prefix test: no XML declaration comes first and the root
  // has no namespace or other attribute.
  EXPECT_EQ(lote.rfind("<nfe><notaFiscal", 0), 0u) << lote.substr(0, 200);
  EXPECT_EQ(e.NumeroNota, "901");
  EXPECT_EQ(e.CodigoVerificacao, "GP-901");
  EXPECT_EQ(e.Situacao, "200");
  EXPECT_EQ(e.Link, "https://giap.exemplo.gov.br/nota?n=901&c=GP-901");
  EXPECT_EQ(e.NumeroRps, "701");
  ASSERT_EQ(e.Resumos().Count(), 1);
  EXPECT_EQ(e.Resumos()[0]->NumeroNota, "901");
  EXPECT_EQ(e.Resumos()[0]->Situacao, "200");
  EXPECT_EQ(e.Resumos()[0]->Link, e.Link);
  // The count stays at one because the reply's RPS 701 matched the note already in the list, which
  // then received the numbers.
  ASSERT_EQ(nfse.NotasFiscais().Count(), 1);
  TNotaFiscal& nota = nfse.NotasFiscais().Items(0);
  EXPECT_EQ(nota.NFSe().Numero, "901");
  EXPECT_EQ(nota.NFSe().CodigoVerificacao, "GP-901");
  EXPECT_EQ(nota.NFSe().tpXML, TtpXML::txmlNFSe);
  EXPECT_FALSE(nota.NomeArqNfse.empty());
  EXPECT_TRUE(std::filesystem::exists(nota.NomeArqNfse)) << nota.NomeArqNfse;
  EXPECT_EQ(std::filesystem::path(nota.NomeArqNfse).filename(), "901-nfse.xml");

  TNFSeConsultaNFSeporRpsResponse& r = Consultar("GP-901");
  ASSERT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r);
  p = PedidosRest().back();
  EXPECT_EQ(p["operacao"], "ConsultarNfsePorRps");
  // The registration configured as "77.88" goes into the body as digits only, unlike in the
  // header.
  EXPECT_EQ(p["corpo"], "<consulta><inscricaoMunicipal>7788</inscricaoMunicipal>"
                        "<codigoVerificacao>GP-901</codigoVerificacao></consulta>");
  EXPECT_EQ(r.CodigoVerificacao, "GP-901");
  EXPECT_EQ(r.DescSituacao, "Nota Autorizada");
  EXPECT_EQ(r.NumeroNota, "901");
  EXPECT_EQ(r.Link, "https://giap.exemplo.gov.br/nota?n=901&c=GP-901");
  EXPECT_EQ(r.Data, EncodeDate(2024, 6, 10));

  TNFSeCancelaNFSeResponse& c = Cancelar("2", "901");
  ASSERT_TRUE(c.Sucesso) << ErrosDaRespostaNFSe(c);
  p = PedidosRest().back();
  EXPECT_EQ(p["operacao"], "CancelarNfse");
  EXPECT_EQ(p["corpo"], "<nfe><cancelaNota><codigoMotivo>2</codigoMotivo><numeroNota>901</numeroNota>"
                        "</cancelaNota></nfe>");
  EXPECT_EQ(c.Lote, "77");
  // No query after it.
  EXPECT_EQ(PedidosRest().size(), 3u);
}

// What is refused before sending, in its order; nothing reaches the route.
TEST_F(ProvedorGiap, Recusas) {
  // The checks stop at the first missing value: with both cancellation fields empty only X109
  // appears, and X108 comes once the code is given. Each list holds only its own call's error.
  EXPECT_EQ(Descricoes(Consultar("")),
            std::vector<std::string>{"X117:Código de Verificação/Validação não informado."});
  EXPECT_EQ(Descricoes(Cancelar("", "")), std::vector<std::string>{"X109:Código de Cancelamento não informado."});
  EXPECT_EQ(Descricoes(Cancelar("2", "")), std::vector<std::string>{"X108:Número da NFSe não informado."});
  EXPECT_TRUE(PedidosRest().empty());
}

// The replies the system may give.
TEST_F(ProvedorGiap, Respostas) {
  // An error needs both a status other than 200 and a message: 400 with text fails, while 200 with
  // a message and 500 without one succeed and still give a summary.
  const struct {
    const char* arquivo;
    std::vector<std::string> erros;
    int resumos;
  } emissoes[] = {
      {"Erro400", {"400:Aliquota invalida"}, 0},
      {"Status200ComMensagem", {}, 1},
      // Another status without a message is no error.
      {"Status500SemMensagem", {}, 1},
      // A bare text in the reply's shape: the status 0 and the text.
      {"TextoSimples", {"0:Servico indisponivel - em manutencao"}, 0},
  };
  for (const auto& c : emissoes) {
    SCOPED_TRACE(c.arquivo);
    Responder("RecepcionarLoteRps", c.arquivo);
    TNFSeEmiteResponse& e = Emitir();
    EXPECT_EQ(Descricoes(e), c.erros);
    EXPECT_EQ(e.Sucesso, c.erros.empty());
    EXPECT_EQ(e.Resumos().Count(), c.resumos);
  }

  // Two notes, the second of an RPS the list lacks: two summaries, the
  // response with the second's numbers, the request loaded as a new note;
  // a raw "&" of the reply and an escaped one read the same.
  Responder("RecepcionarLoteRps", "EmissaoDuasNotas");
  TNFSeEmiteResponse& e = Emitir();
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  ASSERT_EQ(e.Resumos().Count(), 2);
  EXPECT_EQ(e.Resumos()[0]->Link, "https://giap.exemplo.gov.br/nota?n=901&c=GP-901");
  EXPECT_EQ(e.Resumos()[1]->Link, "https://giap.exemplo.gov.br/nota?n=902&c=GP-902");
  EXPECT_EQ(e.NumeroNota, "902");
  EXPECT_EQ(e.NumeroRps, "999");
  // Emitir left one note in the list, so the second can only come from the reply.
  ASSERT_EQ(nfse.NotasFiscais().Count(), 2);
  EXPECT_NE(nfse.NotasFiscais().FindByRps("999"), nullptr);
  EXPECT_EQ(nfse.NotasFiscais().FindByNFSe("902")->NFSe().IdentificacaoRps.Numero, "999");

  Responder("ConsultarNfsePorRps", "ConsultaCancelada");
  // A cancelled note is still a successful query. The cancellation date, 12 June, is kept apart
  // from the note's own date, and the reason repeats the situation's description.
  TNFSeConsultaNFSeporRpsResponse& r = Consultar("GP-901");
  EXPECT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r);
  EXPECT_EQ(r.DescSituacao, "Nota Cancelada");
  EXPECT_EQ(r.Cancelamento().DataHora, EncodeDate(2024, 6, 12));
  EXPECT_EQ(r.Cancelamento().Motivo, "Nota Cancelada");
  Responder("ConsultarNfsePorRps", "ConsultaInexistente");
  EXPECT_EQ(Consultar("GP-901").DescSituacao, "Nota não Encontrada");
  Responder("ConsultarNfsePorRps", "ConsultaDataInvalida");
  // The result is not needed, because r already refers to the response this call fills again. A
  // bad date adds an error, yet the note's number can still be read.
  Consultar("GP-901");
  ASSERT_EQ(r.Erros().Count(), 1);
  EXPECT_EQ(r.Erros()[0]->Codigo, "X999");
  EXPECT_EQ(r.NumeroNota, "901");

  Responder("CancelarNfse", "CancelamentoSemNota");
  TNFSeCancelaNFSeResponse& c = Cancelar("2", "901");
  // A reply without a note is an error, but its lot number is read all the same.
  EXPECT_EQ(Descricoes(c), std::vector<std::string>{"X203:Não foi retornado nenhuma NFSe."});
  EXPECT_EQ(c.Lote, "78");
  Responder("CancelarNfse", "Erro400");
  EXPECT_EQ(Descricoes(Cancelar("2", "901")), std::vector<std::string>{"400:Aliquota invalida"});
}

}  // namespace
}  // namespace vero::documents::nfse::testes
