// The FISSLex provider through the factory against the stand-in's FISS-LEX
// row (the "Execute" operations, the FISSLEX schema on every message and
// on the queries inside their root, xmlsec1 on the signed batch), and its
// own readers of the query replies over their cases.

#include <gtest/gtest.h>

#include <string>

#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/providers/FISSLex/FISSLexProvider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse::testes {
namespace {

// Two kinds of test share this file. The fixture test drives one provider through emission,
// situation, batch, RPS and note queries and cancellation, handing the protocol of the emission to
// the queries that need it, and then reads the recorded requests back by position, so the order of
// the calls is part of the test. The FISSLexRetorno tests use no server: each case puts a reply
// into a fresh response object, calls one reader directly and compares the error text and the
// number of notes.
const std::string kNS = "http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd";

class ProvedorFISSLex : public TRotaWsdlTeste {
 protected:
  // This name hides the base's Preparar, so the call inside has to be qualified: unqualified
  // lookup would stop at this overload, which takes no arguments. The fields not named here keep
  // the defaults of the settings struct.
  void Preparar() {
    TRotaWsdlTeste::Preparar({.Provedor = "FISSLex",
                              .Rota = "fisslex",
                              .Esquemas = "xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/FISSLEX"});
  }
};

TEST_F(ProvedorFISSLex, ExecuteOperationsWithTheQueriesSentWithoutTheirRoot) {
  Preparar();
  EXPECT_NE(dynamic_cast<TVozuNFSeProviderFISSLex*>(provedor), nullptr);
  Notas({"101", "102"});
  TWebServices& ws = nfse.WebService();
  ws.Emite.Lote = "41";
  provedor->Emite();
  // An ASSERT, because the protocol of this emission feeds the next two queries and their results
  // would mean nothing without it.
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  EXPECT_EQ(ws.Emite.Protocolo, "FX202612290001");

  ws.ConsultaSituacao.Protocolo = ws.Emite.Protocolo;
  provedor->ConsultaSituacao();
  EXPECT_EQ(ws.ConsultaSituacao.Situacao, "4") << ErrosDaRespostaNFSe(ws.ConsultaSituacao);
  // What went is the message's children.
  EXPECT_EQ(ws.ConsultaSituacao.XmlEnvio().rfind("<Prestador><Cnpj>11222333000181</Cnpj>", 0), 0u)
      << ws.ConsultaSituacao.XmlEnvio();

  // Two entries each wrapping two notes: four.
  ws.ConsultaLoteRps.Protocolo = ws.Emite.Protocolo;
  provedor->ConsultaLoteRps();
  EXPECT_EQ(ErrosDaRespostaNFSe(ws.ConsultaLoteRps), "");
  EXPECT_EQ(ws.ConsultaLoteRps.Resumos().Count(), 4);
  // The number comes from the reader of the batch reply, which reports "4" once at least one note
  // was read; BatchQueryCases pins the other outcomes.
  EXPECT_EQ(ws.ConsultaLoteRps.Situacao, "4");

  ws.ConsultaNFSeporRps.NumRPS = "101";
  ws.ConsultaNFSeporRps.Serie = "A1";
  provedor->ConsultaNFSeporRps();
  EXPECT_EQ(ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps), "");
  EXPECT_EQ(ws.ConsultaNFSeporRps.NumeroNota, "6001");
  EXPECT_EQ(ws.ConsultaNFSeporRps.CodigoVerificacao, "CV6001");
  EXPECT_EQ(ws.ConsultaNFSeporRps.IdNota, "nfse6001");
  // In this format "nn" is the minutes; "mm" is the month.
  EXPECT_EQ(vero::rtl::FormatDateTime("yyyy-mm-dd hh:nn", ws.ConsultaNFSeporRps.Data), "2026-12-29 10:00");

  // With a search by number the initial number alone is enough here; the final number stays unset.
  ws.ConsultaNFSe.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorNumero;
  ws.ConsultaNFSe.InfConsultaNFSe().NumeroIniNFSe = "6001";
  provedor->ConsultaNFSe();
  EXPECT_EQ(ErrosDaRespostaNFSe(ws.ConsultaNFSe), "");
  EXPECT_EQ(ws.ConsultaNFSe.Resumos().Count(), 2);

  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "6001";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "2";
  provedor->CancelaNFSe();
  ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
  EXPECT_TRUE(ws.CancelaNFSe.SucessoCanc);

  const auto pedidos = Pedidos();
  // The loop below indexes six requests, so fewer must stop the test; more than six would pass.
  ASSERT_GE(pedidos.size(), 6u);
  // One row for each call above, in the order they were made; a call moved or inserted there needs
  // the same change here. "escapado" means the message travels as escaped text inside the
  // argument, otherwise as child elements.
  const struct {
    const char* operacao;
    const char* argumento;
    bool escapado, assinado;
  } esperados[] = {
      {"WS_RecepcionarLoteRps.Execute", "Enviarloterpsenvio", true, true},
      {"WS_ConsultarSituacaoLoteRps.Execute", "Consultarsituacaoloterpsenvio", false, false},
      {"WS_ConsultaLoteRps.Execute", "Consultarloterpsenvio", false, false},
      {"WS_ConsultaNfsePorRps.Execute", "Consultarnfserpsenvio", false, false},
      {"WS_ConsultaNfse.Execute", "Consultarnfseenvio", false, false},
      {"WS_CancelarNfse.Execute", "Cancelarnfseenvio", true, false},
  };
  for (size_t i = 0; i < 6; ++i) {
    const auto& e = esperados[i];
    ConferirPedido(pedidos[i], e.operacao, e.assinado);
    const std::string corpo = pedidos[i]["corpo"];
    // The header is not sent; batch and cancellation escaped, the queries
    // as elements without their root.
    EXPECT_EQ(corpo.find("cabecalho"), std::string::npos) << corpo.substr(0, 500);
    // For the note query this looks for "<fiss:Consultarnfseenvio>" followed by "<", for the batch
    // for "<fiss:Enviarloterpsenvio>" followed by "&lt;". The character after the argument tells
    // the two forms apart.
    const std::string abre = "<fiss:" + std::string(e.argumento) + ">";
    EXPECT_NE(corpo.find(abre + (e.escapado ? "&lt;" : "<")), std::string::npos) << corpo.substr(0, 700);
    if (!e.escapado) {
      // A root left in place would show as its name ending in "Envio" followed by its namespace
      // declaration.
      EXPECT_EQ(corpo.find("Envio xmlns"), std::string::npos) << corpo.substr(0, 700);
    }
    // The route judged each query inside its ABRASF root.
    if (!e.escapado) {
      EXPECT_EQ(pedidos[i]["partes"][0]["valido"], true) << pedidos[i]["partes"][0]["xml"];
    }
  }
  // The action writes the operation in upper case with an "A" before it, while the element name
  // checked in the loop keeps its mixed case.
  EXPECT_EQ(pedidos[0]["soapaction"], "FISS-LEXaction/AWS_RECEPCIONARLOTERPS.Execute");
  // The batch signed on its lower-case "id".
  const std::string lote = pedidos[0]["partes"][0]["xml"];
  EXPECT_NE(lote.find("<LoteRps id=\"Lote_41\""), std::string::npos) << lote.substr(0, 400);
  ConferirSegredosMascarados();
}

// The query reply steps, reached directly.
class TFISSLexAberto : public TVozuNFSeProviderFISSLex {
 public:
  using TVozuNFSeProviderFISSLex::TVozuNFSeProviderFISSLex;
  using TVozuNFSeProviderFISSLex::TratarRetornoConsultaLoteRps;
  using TVozuNFSeProviderFISSLex::TratarRetornoConsultaNFSe;
  using TVozuNFSeProviderFISSLex::TratarRetornoConsultaNFSeporRps;
};

// Builds one entry of a reply, with the same number for the note and its RPS. Nota("7",
// "tcCompNfse") wraps note 7 of RPS 7 in tcCompNfse, which lets the cases vary the wrapper alone.
std::string Nota(const std::string& numero, const std::string& envolta = "CompNfse") {
  return "<" + envolta + "><Nfse><InfNfse><Numero>" + numero + "</Numero><IdentificacaoRps><Numero>" + numero +
         "</Numero></IdentificacaoRps></InfNfse></Nfse></" + envolta + ">";
}

// "erros" is the full expected error text, one line per error, and empty when none is expected.
// "notas" counts the summaries of the response in the batch test but the notes loaded into the
// component in the other two.
struct CasoRetorno {
  const char* caso;
  std::string retorno;
  const char* erros;
  int notas;
};

TEST(FISSLexRetorno, BatchQueryCases) {
  const std::string r = "<R><Consultarloterpsresposta><ListaNfse>";
  const std::string f = "</ListaNfse></Consultarloterpsresposta></R>";
  // The list is found inside its wrapper only: the same list placed directly under the root gives
  // X202. In the last case the reading stops at the broken entry, so note 1 is kept, note 3 is not
  // reached and the count is 1.
  const CasoRetorno casos[] = {
      {"vazio", "", "X201 WebService retornou um XML vazio.\n", 0},
      {"sem a lista", "<R><Consultarloterpsresposta/></R>", "X202 Lista de NFSe não encontrada! (ListaNfse)\n", 0},
      {"lista fora do envoltório", "<R><ListaNfse>" + Nota("1") + "</ListaNfse></R>",
       "X202 Lista de NFSe não encontrada! (ListaNfse)\n", 0},
      {"lista vazia", r + f, "X203 Não foi retornado nenhuma NFSe.\n", 0},
      {"ComplNfse", r + Nota("1", "ComplNfse") + Nota("2", "ComplNfse") + f, "", 2},
      {"tcCompNfse dentro de CompNfse",
       r + "<CompNfse>" + Nota("1", "tcCompNfse") + Nota("2", "tcCompNfse") + "</CompNfse>" + f, "", 2},
      // The notes read before the broken entry stay.
      {"Nfse sem InfNfse", r + Nota("1") + "<CompNfse><Nfse/></CompNfse>" + Nota("3") + f,
       "X203 Não foi retornado nenhuma NFSe.\n", 1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    TVozuNFSeX nfse;
    auto p = TVozuNFSeXProvider::Criar<TFISSLexAberto>(&nfse);
    TNFSeConsultaLoteRpsResponse resp;
    resp.SetXmlRetorno(c.retorno);
    p->TratarRetornoConsultaLoteRps(resp);
    EXPECT_EQ(ErrosDaRespostaNFSe(resp), c.erros);
    EXPECT_EQ(resp.Resumos().Count(), c.notas);
    // Notes read give "4" even when an error follows them, as in the broken entry case. An empty
    // reply gives "3", and the other failures leave the situation blank.
    EXPECT_EQ(resp.Situacao, c.notas > 0 ? "4" : *c.erros == 'X' && c.retorno.empty() ? "3" : "");
  }
}

TEST(FISSLexRetorno, RpsQueryCases) {
  // An entry without InfNfse ends here with neither error nor note, unlike the batch reader, which
  // reports X203 for it.
  const CasoRetorno casos[] = {
      {"vazio", "", "X201 WebService retornou um XML vazio.\n", 0},
      {"no envoltório", "<R><Consultarnfserpsresposta>" + Nota("7") + "</Consultarnfserpsresposta></R>", "", 1},
      {"ComplNfse na raiz", "<R>" + Nota("7", "ComplNfse") + "</R>", "", 1},
      {"tcCompNfse", "<R><Consultarnfserpsresposta><CompNfse>" + Nota("7", "tcCompNfse") +
                         "</CompNfse></Consultarnfserpsresposta></R>",
       "", 1},
      {"nenhuma", "<R><Consultarnfserpsresposta/></R>", "X203 Não foi retornado nenhuma NFSe.\n", 0},
      {"Nfse sem InfNfse", "<R><Consultarnfserpsresposta><CompNfse><Nfse/></CompNfse></Consultarnfserpsresposta></R>",
       "", 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    TVozuNFSeX nfse;
    auto p = TVozuNFSeXProvider::Criar<TFISSLexAberto>(&nfse);
    // The list is emptied first.
    PreencherRpsComponente(nfse.NotasFiscais().New().NFSe(), "1");
    TNFSeConsultaNFSeporRpsResponse resp;
    resp.SetXmlRetorno(c.retorno);
    p->TratarRetornoConsultaNFSeporRps(resp);
    EXPECT_EQ(ErrosDaRespostaNFSe(resp), c.erros);
    // A note left over from before the call would make this one too many, so the empty reply also
    // shows that the list is cleared before the reply is looked at.
    EXPECT_EQ(nfse.NotasFiscais().Count(), c.notas);
    EXPECT_EQ(resp.NumeroNota, c.notas ? "7" : "");
  }
}

TEST(FISSLexRetorno, NFSeQueryCases) {
  const std::string r = "<R><Consultarnfseresposta><ListaNfse>";
  const std::string f = "</ListaNfse></Consultarnfseresposta></R>";
  // Two good entries leave one note in the component. An entry without Nfse is an error that keeps
  // the note before it, whereas an Nfse without InfNfse is passed over and the next entry still
  // loads.
  const CasoRetorno casos[] = {
      {"sem a lista", "<R/>", "X202 Lista de NFSe não encontrada! (ListaNfse)\n", 0},
      {"lista vazia", r + f, "X203 Não foi retornado nenhuma NFSe.\n", 0},
      {"duas", r + Nota("1") + Nota("2", "ComplNfse") + f, "", 1},
      {"tcCompNfse", r + "<CompNfse>" + Nota("5", "tcCompNfse") + "</CompNfse>" + f, "", 1},
      {"entrada sem Nfse", r + Nota("1") + "<CompNfse/>" + f, "X203 Não foi retornado nenhuma NFSe.\n", 1},
      {"Nfse sem InfNfse, pulada", r + "<CompNfse><Nfse/></CompNfse>" + Nota("2") + f, "", 1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    TVozuNFSeX nfse;
    auto p = TVozuNFSeXProvider::Criar<TFISSLexAberto>(&nfse);
    TNFSeConsultaNFSeResponse resp;
    resp.SetXmlRetorno(c.retorno);
    p->TratarRetornoConsultaNFSe(resp);
    EXPECT_EQ(ErrosDaRespostaNFSe(resp), c.erros);
    EXPECT_EQ(nfse.NotasFiscais().Count(), c.notas);
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
