// Digifred's own API for the national model through the factory: the
// emission and the events against the stand-in's "digifred_api" row (the
// unsigned document as character data in "param", the action the method's
// name), the queries as the bare SOAP body at the echo route, and the
// reading of its XML answers with their message lists and the national
// JSON answer inside.

#include <gtest/gtest.h>

#include <string>

#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/providers/Digifred/DigifredAPIPropriaProvider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfse::testes {
namespace {

// Its document number (characters 28 to 36) is 126.
const std::string kChave = "35503082211222333000181000000000012626121234567890";
// Namespace of the service's operations. It qualifies the wrapper element and its tns prefix, and
// differs from the namespace of the event document inside, which has no wsdl part.
const std::string kNs = "http://www.sped.fazenda.gov.br/nfse/wsdl";
// The last key of the fixtures' national answer.
const std::string kChaveADN = "35503082211222333000181000000000000126010000000000";

// Fixture that puts the provider on its own-API variant. PrepararAPI has to run first in a test,
// since it sets up the component and fills api; Evento then fills the request that EnviarEvento
// reads from that same component.
class ProvedorDigifredAPI : public TRotaWsdlTeste {
 protected:
  // The query test and the faulty-answer test pass the echo route's address so that they can set
  // the reply themselves. The other tests leave the address out and talk to the "digifred_api"
  // row.
  void PrepararAPI(bool homologacao = false, const std::string& endereco = {}) {
    Preparar({.Provedor = "Digifred",
              .Versao = "1.01",
              .Rota = "digifred_api",
              .LinhasProvedor = {},
              .LinhasCidade = "Params=APIPropria:\n",
              .Esquemas = {},
              .Endereco = endereco},
             homologacao);
    // The cast proves that the factory took the Params line of the city into account: another
    // provider class would give null here.
    api = dynamic_cast<TVozuNFSeProviderDigifredAPIPropria*>(provedor);
    ASSERT_NE(api, nullptr);
    // Given with punctuation on purpose of the check: the event must carry it as bare digits,
    // 11222333000181, in CNPJAutor.
    nfse.Configuracoes().Geral().Emitente().CNPJ = "11.222.333/0001-81";
    nfse.Configuracoes().WebServices().SetUF("SP");
    nfse.Configuracoes().WebServices().TimeZoneConf().SetModoDeteccao(
        vero::foundation::TTimeZoneModoDeteccao::tzVKN);
  }
  // Fills the event held by the component and returns a reference to it, so a test can spoil one
  // field afterwards or read back what the run wrote. The number of the request ends up as the
  // last three digits of the event's identifier.
  TpedRegEvento& Evento(TtpEvento tipo, int32_t pedido = 1) {
    TpedRegEvento& ped = nfse.WebService().EnviarEvento.InfEvento().pedRegEvento();
    ped.chNFSe = kChave;
    ped.tpAmb = 2;
    ped.verAplic = "Vero 1.0";
    ped.dhEvento = vero::rtl::EncodeDateTime(2026, 12, 29, 9, 0, 0, 0);
    ped.tpEvento = tipo;
    ped.nPedRegEvento = pedido;
    ped.cMotivo = 1;
    // Holds an ampersand, angle brackets and quotes, so the event test can see each of them
    // escaped in the document.
    ped.xMotivo = "Servico & valor <errado> \"dito\"";
    // Only a substitution names a replacing key; a cancellation leaves it empty.
    ped.chSubstituta = tipo == TtpEvento::teCancelamentoSubstituicao ? kChave : std::string();
    return ped;
  }
  // The document a request carried in "param".
  static std::string Documento(const nlohmann::json& p) {
    // A request without parts gives an empty text, which would pass a check for something absent.
    // Callers therefore also look for text that must be there.
    if (!p.contains("partes") || p["partes"].empty()) return {};
    return p["partes"][0].value("xml", std::string());
  }

  // The same object as provedor, seen as its concrete class; null until PrepararAPI has run.
  TVozuNFSeProviderDigifredAPIPropria* api = nullptr;
};

TEST_F(ProvedorDigifredAPI, TheUnsignedDpsGoesInParamAndTheAnswerIsRead) {
  PrepararAPI();
  nfse.NotasFiscais().Clear();
  PreencherDpsComponente(nfse.NotasFiscais().New().NFSe(), "126");
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  api->Emite();
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  EXPECT_EQ(e.Protocolo, "DIG202612290001");
  EXPECT_EQ(e.Situacao, "100");
  // The national answer's time wins over the receipt's; its last key is
  // the link.
  EXPECT_EQ(vero::rtl::FormatDateTime("yyyy-mm-dd hh:nn", e.Data), "2026-12-29 09:31");
  EXPECT_EQ(e.Link, kChaveADN);
  // An L000 entry lands among the alerts and leaves the run successful, as Sucesso was already
  // required above.
  ASSERT_EQ(e.Alertas().Count(), 1);
  EXPECT_EQ(e.Alertas()[0]->Codigo, "L000");
  EXPECT_EQ(e.Alertas()[0]->Descricao, "Nota emitida com aviso");
  // The returned NFS-e went into the note and was saved.
  ASSERT_EQ(nfse.NotasFiscais().Count(), 1);
  // The emission writes the returned document back into the note it sent, so the note must still
  // be in the list after the run.
  EXPECT_NE(nfse.NotasFiscais().Items(0).XmlNfse.find("<nNFSe>126</nNFSe>"), std::string::npos);
  EXPECT_NE(e.ArquivoSalvo.find("-nfse.xml"), std::string::npos) << e.ArquivoSalvo;

  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  const auto& p = pedidos[0];
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  EXPECT_EQ(p["operacao"], "GerarNfse");
  EXPECT_EQ(p["soapaction"], "GerarNfse");
  EXPECT_EQ(p["elemento"], "{" + kNs + "}GerarNfse");
  const std::string corpo = p["corpo"];
  // The document sits in a CDATA section, so its tags appear in the body unescaped.
  EXPECT_NE(corpo.find("<tns:GerarNfse><tns:param><![CDATA[<NFSe "), std::string::npos) << corpo.substr(0, 600);
  EXPECT_NE(corpo.find("xmlns:tns=\"" + kNs + "\""), std::string::npos);
  const std::string doc = Documento(p);
  // No signature and no line break may be in the document. The search for infNFSe below keeps an
  // empty document from passing these two checks.
  EXPECT_EQ(doc.find("Signature"), std::string::npos);
  EXPECT_EQ(doc.find('\n'), std::string::npos);
  EXPECT_NE(doc.find("<infNFSe"), std::string::npos) << doc.substr(0, 300);
  ConferirSegredosMascarados();
}

// The unitary maximum, 1, is what the run puts into MaxRps.
TEST_F(ProvedorDigifredAPI, TwoNotesExceedTheMaximumOfOne) {
  PrepararAPI();
  nfse.NotasFiscais().Clear();
  PreencherDpsComponente(nfse.NotasFiscais().New().NFSe(), "126");
  PreencherDpsComponente(nfse.NotasFiscais().New().NFSe(), "127");
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  api->Emite();
  // The count is checked before anything is sent. The response object is shared by both runs, so
  // the second comparison, which expects X002 alone, also shows that the first run's X003 was
  // cleared.
  EXPECT_EQ(ErrosDaRespostaNFSe(e), "X003 Conjunto de DPS transmitidos (máximo de 1 DPS) excedido. Quantidade atual: 2\n");
  nfse.NotasFiscais().Clear();
  api->Emite();
  EXPECT_EQ(ErrosDaRespostaNFSe(e), "X002 Nenhum RPS adicionado ao componente.\n");
  EXPECT_TRUE(Pedidos().empty());
}

// A cancellation and a cancellation by substitution: the method by what
// the event holds, the event around the request, ambGer 1 in homologation,
// the caller's reason as text, the file named as the EVT identifier.
TEST_F(ProvedorDigifredAPI, EventsGoToTheMethodTheirContentNames) {
  // The code is written as the element name. Its leading "e" is dropped for the identifiers, so
  // e101101 becomes 101101.
  const struct {
    TtpEvento tipo;
    int32_t pedido;
    const char* operacao;
    const char* codigo;
    const char* protocolo;
  } casos[] = {
      {TtpEvento::teCancelamento, 1, "CancelarNfse", "e101101", "DIGC202612290002"},
      {TtpEvento::teCancelamentoSubstituicao, 2, "SubstituirNfse", "e105102", "DIGS202612290003"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.operacao);
    PrepararAPI(true);
    // Kept as a reference because the run writes the identifier into this same event, and it is
    // compared at the end of the loop.
    TpedRegEvento& ped = Evento(c.tipo, c.pedido);
    TNFSeEnviarEventoResponse& r = nfse.WebService().EnviarEvento;
    api->EnviarEvento();
    ASSERT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r);
    EXPECT_EQ(r.Protocolo, c.protocolo);
    EXPECT_EQ(r.Situacao, "101");
    EXPECT_EQ(r.Link, kChaveADN);

    const auto p = Pedidos().back();
    EXPECT_EQ(p["recusa"], "") << p["recusa"];
    EXPECT_EQ(p["operacao"], c.operacao);
    EXPECT_EQ(p["soapaction"], c.operacao);
    const std::string codigo = std::string(c.codigo).substr(1);
    // Pads to three digits for one-digit numbers, which is all the table holds: 2 becomes 002.
    const std::string numeroPedido = "00" + std::to_string(c.pedido);
    const std::string doc = Documento(p);
    // The identifiers differ in their tail: EVT takes key, code and request number (3 + 50 + 6 + 3
    // = 62 characters), while PRE stops after the code. nSeqEvento is 1 in both cases, even where
    // the request number is 2, and nDFSe is 126, read from the key without its leading zeros.
    const std::string esperado =
        "<evento xmlns=\"http://www.sped.fazenda.gov.br/nfse\" versao=\"1.01\"><infEvento Id=\"EVT" + kChave + codigo +
        numeroPedido + "\"><verAplic>Vero 1.0</verAplic><ambGer>1</ambGer><nSeqEvento>1</nSeqEvento><dhProc>"
        "2026-12-29T09:00:00-03:00</dhProc><nDFSe>126</nDFSe><pedRegEvento versao=\"1.01\"><infPedReg Id=\"PRE" +
        kChave + codigo + "\"><tpAmb>2</tpAmb><verAplic>Vero 1.0</verAplic><dhEvento>2026-12-29T09:00:00-03:00"
        "</dhEvento><CNPJAutor>11222333000181</CNPJAutor><chNFSe>" + kChave + "</chNFSe><" + c.codigo + ">";
    // Compares the start of the document up to the opening tag of the event's code element; what
    // follows is checked piece by piece.
    EXPECT_EQ(doc.substr(0, esperado.size()), esperado) << doc;
    EXPECT_NE(doc.find("<xMotivo>Servico &amp; valor &lt;errado&gt; &quot;dito&quot;</xMotivo>"), std::string::npos)
        << doc;
    // The reason 1 set in Evento is written with two digits in a substitution.
    if (c.tipo == TtpEvento::teCancelamentoSubstituicao) {
      EXPECT_NE(doc.find("<cMotivo>01</cMotivo>"), std::string::npos) << doc;
    }
    // The identifier stored in the event has no EVT prefix, and the saved file's name is built on
    // the same text.
    EXPECT_EQ(ped.ID, kChave + codigo + numeroPedido);
    EXPECT_TRUE(r.ArquivoSalvo.ends_with(kChave + codigo + numeroPedido + "-pedRegEvento.xml")) << r.ArquivoSalvo;
    // The provider's event key must be empty again after a run, so that it does not carry over
    // into the next one.
    EXPECT_TRUE(api->ChaveNFSeEvento.empty());
  }
}

TEST_F(ProvedorDigifredAPI, EventWithoutKeyOrWithAKeyWhoseNumberIsNoInteger) {
  PrepararAPI();
  TNFSeEnviarEventoResponse& r = nfse.WebService().EnviarEvento;
  // A missing key is reported as an error in the response, while a malformed one throws, as the
  // loop below shows.
  Evento(TtpEvento::teCancelamento).chNFSe.clear();
  api->EnviarEvento();
  EXPECT_EQ(ErrosDaRespostaNFSe(r), "X004 Nenhum Evento adicionado ao componente\n");
  // Characters 28 to 36 not an integer (or missing): the conversion's
  // failure reaches the caller, and nothing is sent.
  for (const std::string& chave : {kChave.substr(0, 27) + "00000A126" + kChave.substr(36), kChave.substr(0, 20)}) {
    // The first key keeps its length but has a letter inside the number, 00000A126; the second
    // ends at character 20, before the number starts.
    SCOPED_TRACE(chave);
    Evento(TtpEvento::teCancelamento).chNFSe = chave;
    EXPECT_THROW(api->EnviarEvento(), vero::rtl::EConvertError);
  }
  EXPECT_TRUE(Pedidos().empty());
  const struct {
    const char* chave;
    const char* numero;
  } numeros[] = {
      {"123456789012345678901234567000000001xxx", "1"},
      {"123456789012345678901234567123456789", "123456789"},
      {"123456789012345678901234567000000000", "0"},
  };
  // Leading zeros go and what follows character 36 is ignored, so 000000001xxx gives 1. A key of
  // exactly 36 characters is long enough, and nine zeros give 0 rather than an empty text.
  for (const auto& n : numeros) EXPECT_EQ(NumeroDocumentoDaChave(n.chave), n.numero) << n.chave;
}

// The queries the national steps make travel as the bare SOAP body at the
// address + Path, with no action.
TEST_F(ProvedorDigifredAPI, AQueryGoesAsTheBareBodyWithoutAction) {
  PrepararAPI(false, servidor.URLNFSe("servico"));
  // The reply is a mere placeholder: the test looks at the request that was sent, not at the
  // outcome of the query.
  servidor.DefinirRespostaNFSe(200, "<retorno/>", "text/xml");
  TNFSeConsultaNFSeResponse& q = nfse.WebService().ConsultaNFSe;
  q.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorChave;
  q.InfConsultaNFSe().ChaveNFSe = kChave;
  api->ConsultaNFSe();
  ASSERT_EQ(servidor.Pedidos().size(), 1u);
  const auto p = servidor.Pedidos().back();
  EXPECT_NE(p.value("caminho", std::string()).find(kChave), std::string::npos) << p.dump();
  // The marker tells a missing header from an empty one in the failure text. Missing, empty and
  // quoted empty are all accepted as no action; the 12 characters cut off below are the header's
  // name, colon and space.
  std::string acao = "(ausente)";
  for (const auto& c : p.at("cabecalhos"))
    if (std::string(c).rfind("SOAPAction: ", 0) == 0) acao = std::string(c).substr(12);
  EXPECT_TRUE(acao == "(ausente)" || acao == "\"\"" || acao.empty()) << acao;
  const std::string corpo = p.value("corpo", std::string());
  // The emission's wrapper declares the tns prefix, so its absence shows that no operation wrapper
  // was put around the query.
  EXPECT_EQ(corpo.find("xmlns:tns"), std::string::npos) << corpo;
}

// Its settings where they leave the national ones.
TEST_F(ProvedorDigifredAPI, SettingsOfTheOwnApi) {
  PrepararAPI();
  EXPECT_EQ(api->GetConfigGeral().QuebradeLinha, "|");
  EXPECT_EQ(api->GetConfigGeral().FormatoEnvio, TFormatoArquivo::tfaXml);
  EXPECT_EQ(api->GetConfigGeral().FormatoRetornoSoap, TFormatoArquivo::tfaXml);
  // Neither emission nor event is signed, which is why the document in "param" has no signature.
  EXPECT_FALSE(api->GetConfigAssinar().RpsGerarNFSe);
  EXPECT_FALSE(api->GetConfigAssinar().EnviarEvento);
  EXPECT_FALSE(api->GetConfigSchemas().Validar);
  EXPECT_EQ(api->GetConfigMsgDados().XmlRps.ElementoInf, "infNFSe");
  EXPECT_EQ(api->GetConfigMsgDados().XmlRps.ElementoDoc, "NFSe");
  // The element named here is the inner request, although the document sent has evento as its
  // root.
  EXPECT_EQ(api->GetConfigMsgDados().EnviarEvento.ElementoDoc, "pedRegEvento");
}

// The message lists of its XML answers.
TEST(DigifredAPIMensagens, ListsAlertsAndTheBareErrorMessage) {
  // Expected lines read code, description, correction, with a space kept for an empty part: E12
  // without a message gives two spaces, and a missing correction leaves one at the end. An entry
  // needs a code plus a message or a correction to be kept as shown; a code alone is dropped.
  // Without items, the list element itself is read as the entry. MensagemErro counts as an alert,
  // and is ignored where an alert list is present.
  const struct {
    const char* caso;
    std::string xml;
    const char* erros;
    const char* alertas;
  } casos[] = {
      {"L000 com texto e outro codigo",
       "<R><ListaMensagemRetorno><MensagemRetorno><Codigo>L000</Codigo><Mensagem>Aviso</Mensagem></MensagemRetorno>"
       "<MensagemRetorno><Codigo>E10</Codigo><Mensagem>Aviso</Mensagem><Correcao>c</Correcao></MensagemRetorno>"
       "</ListaMensagemRetorno></R>",
       "E10 Aviso c\n", "L000 Aviso \n"},
      {"sem codigo nem texto e so com codigo",
       "<R><ListaMensagemRetorno><MensagemRetorno><Correcao>c</Correcao></MensagemRetorno>"
       "<MensagemRetorno><Codigo>E11</Codigo></MensagemRetorno></ListaMensagemRetorno></R>",
       "", ""},
      {"codigo com correcao", "<R><ListaMensagemRetorno><MensagemRetorno><Codigo>E12</Codigo><Correcao>faca</Correcao>"
                              "</MensagemRetorno></ListaMensagemRetorno></R>",
       "E12  faca\n", ""},
      {"a lista sem itens e o item",
       "<R><ListaMensagemRetorno><Codigo>E13</Codigo><Mensagem>Sozinha</Mensagem></ListaMensagemRetorno></R>",
       "E13 Sozinha \n", ""},
      {"lista de alertas", "<R><ListaMensagemAlertaRetorno><MensagemRetorno><Codigo>A1</Codigo><Mensagem>um</Mensagem>"
                           "</MensagemRetorno><MensagemRetorno><Codigo>A2</Codigo></MensagemRetorno>"
                           "</ListaMensagemAlertaRetorno><MensagemErro>ignorada</MensagemErro></R>",
       "", "A1 um \n"},
      {"lista de alertas sem itens",
       "<R><ListaMensagemAlertaRetorno><Codigo>A3</Codigo><Mensagem>tres</Mensagem></ListaMensagemAlertaRetorno></R>",
       "", "A3 tres \n"},
      {"MensagemErro fora das listas", "<R><Codigo>99</Codigo><MensagemErro>Falhou</MensagemErro></R>", "",
       "99 Falhou \n"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // A fresh component, provider and response for each case keep messages from piling up between
    // cases. The provider is created directly, as reading a document needs neither factory nor
    // server.
    TVozuNFSeX nfse;
    auto p = TVozuNFSeXProvider::Criar<TVozuNFSeProviderDigifredAPIPropria>(&nfse);
    TNFSeEmiteResponse r;
    TVozuXmlDocument doc;
    doc.LoadFromXml(c.xml);
    // The caller names the error list and its item; the alert list is found without being named.
    p->ProcessarMensagemErros(doc.Root(), r, "ListaMensagemRetorno", "MensagemRetorno");
    std::string erros, alertas;
    for (int i = 0; i < r.Erros().Count(); ++i)
      erros += r.Erros()[i]->Codigo + " " + r.Erros()[i]->Descricao + " " + r.Erros()[i]->Correcao + "\n";
    for (int i = 0; i < r.Alertas().Count(); ++i)
      alertas += r.Alertas()[i]->Codigo + " " + r.Alertas()[i]->Descricao + " " + r.Alertas()[i]->Correcao + "\n";
    EXPECT_EQ(erros, c.erros);
    EXPECT_EQ(alertas, c.alertas);
  }
}

// Answers of the emission from the echo route: an error list fails the
// run, an empty answer and a damaged national JSON text are errors too.
TEST_F(ProvedorDigifredAPI, FaultyAnswersOfTheEmission) {
  PrepararAPI(false, servidor.URLNFSe("servico"));
  // Opening shared by the replies; each one that uses it closes Body and Envelope itself.
  const std::string envelope = "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>";
  // The first reply carries its answer as escaped XML inside outputXML, the second carries JSON
  // text that breaks off after an opening bracket, and the third has no body at all.
  const struct {
    const char* caso;
    std::string corpo;
    const char* erro;  // a part of the first error
  } casos[] = {
      {"erro na lista",
       envelope + "<GerarNfseResponse><outputXML>&lt;GerarNfseResposta&gt;&lt;ListaMensagemRetorno&gt;&lt;"
                  "MensagemRetorno&gt;&lt;Codigo&gt;E160&lt;/Codigo&gt;&lt;Mensagem&gt;DPS invalida&lt;/Mensagem&gt;"
                  "&lt;/MensagemRetorno&gt;&lt;/ListaMensagemRetorno&gt;&lt;/GerarNfseResposta&gt;</outputXML>"
                  "</GerarNfseResponse></s:Body></s:Envelope>",
       "DPS invalida"},
      {"json danificado",
       envelope + "<GerarNfseResponse><respostaADN><RespostaADN><resposta>{\"Lote\":[</resposta></RespostaADN>"
                  "</respostaADN></GerarNfseResponse></s:Body></s:Envelope>",
       "X999"},
      {"vazio", "", "vazio"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    servidor.DefinirRespostaNFSe(200, c.corpo, "text/xml");
    // The component is shared by the cases, and the maximum is one note: without this, the second
    // case would fail with X003 before reaching its reply.
    nfse.NotasFiscais().Clear();
    PreencherDpsComponente(nfse.NotasFiscais().New().NFSe(), "126");
    TNFSeEmiteResponse& e = nfse.WebService().Emite;
    api->Emite();
    EXPECT_FALSE(e.Sucesso);
    ASSERT_GE(e.Erros().Count(), 1);
    // Code and description are joined because the table's text may sit in either: X999 is a code,
    // "DPS invalida" a description.
    const std::string t = e.Erros()[0]->Codigo + " " + e.Erros()[0]->Descricao;
    EXPECT_NE(t.find(c.erro), std::string::npos) << t;
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
