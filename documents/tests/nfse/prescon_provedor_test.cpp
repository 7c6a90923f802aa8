// The Prescon provider through the factory against the stand-in's REST
// route (testsupport/sefaz/nfse_rest.py, row "prescon"): each SOAP 1.1
// operation of string parameters at its own address, the NFS-e document a
// GET by verification code; the "retorno" texts read as successes, results
// or the system's codes, described by its table.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/Prescon/PresconProvider.h"
#include "documents/tests/nfse/ComponenteNFSeTeste.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

// Holds characters that XML must escape, so comparing it with the parameter parsed back from the
// envelope proves the escaping and not just the presence of a token.
const std::string kToken = "Token&<Prescon";

// The line-break hook, reachable from the test.
class TPresconAberto : public TVozuNFSeProviderPrescon {
 public:
  using TVozuNFSeProviderPrescon::TratarQuebraDeLinha;
  using TVozuNFSeProviderPrescon::TVozuNFSeProviderPrescon;
};

// The text of a parameter of the recorded envelope's operation, as its
// XML parser reads it.
std::string Parametro(const std::string& envelope, const std::string& nome) {
  // Root, Body, operation and parameter may each be missing; every step passes a null on, so a
  // malformed envelope ends in the marker text instead of a crash. Lookup is by local name, which
  // lets the envelope use any prefix.
  TVozuXmlDocument doc;
  doc.LoadFromXml(envelope);
  const TVozuXmlNode* body = doc.Root() ? doc.Root()->ChildNodes().FindLocal("Body") : nullptr;
  // The operation's name isn't a parameter of the helper. The first of these found in the body
  // that has the wanted child decides; tests check the operation itself through the recorded
  // request.
  for (const char* op : {"setInvoice", "getNextInvoice", "setCancelNfeOnly", "getToken"}) {
    const TVozuXmlNode* o = body ? body->ChildNodes().FindLocal(op) : nullptr;
    if (const TVozuXmlNode* p = o ? o->ChildNodes().FindLocal(nome) : nullptr) return p->Content();
  }
  // Differs from an empty parameter, which returns an empty text.
  return "(nenhum)";
}

class PresconProvedor : public ::testing::Test {
 protected:
  void SetUp() override {
    servidor.Reiniciar();
    pastaServidor = servidor.Pasta().string();
    // The first file is the request log that Pedidos() reads, the second the forced answer written
    // by Responder(). Without the removal, checks that no request was sent would see those of an
    // earlier test. remove() accepts a file that isn't there.
    for (const char* arq : {"nfse_rest.jsonl", "nfse_rest_falhas.json"}) std::filesystem::remove(pastaServidor + "/" + arq);
    const std::string base = servidor.URLNFSe("rest/prescon/");
    std::ofstream ini(pasta.Path("servicos.ini"));
    // A city section with one address per operation. The synchronous and single-note addresses
    // both end in "nada", so an emission that took either route would not arrive at the invoice
    // address. ProLinkURL's placeholders are filled from the answer: number 57 and code AB12-CD34
    // give .../57/AB12-CD34.
    ini << "[3000001]\nNome=Cidade Teste\nUF=SP\nProvedor=Prescon\nVersao=1.00\nParams=EmailSuporte:suporte@cidade.example\n"
        << "ProRecepcionar=" << base << "invoice\nProConsultarNFSePorFaixa=" << base << "next\nProCancelarNFSe=" << base
        << "cancel\nProGerarToken=" << base << "token\nProConsultarNFSeRps=" << base << "nfse\n"
        << "ProRecepcionarSincrono=" << base << "nada\nProGerarNFSe=" << base << "nada\n"
        << "ProLinkURL=https://nfse.cidade.example/%NumeroNFSe%/%CodVerif%\n";
    // Closes the file so that its text is on disk before the component loads it on the next line.
    ini.close();
    PrepararComponenteNFSe(nfse, pasta.Path("servicos.ini"), pasta.Path("notas"), servidor.ArquivoAC(), false);
    auto& e = nfse.Configuracoes().Geral().Emitente();
    e.WSChaveAutoriz = kToken;
    // The quote, ampersand and less-than sign exercise the escaping of the password in the token
    // request.
    e.WSSenha = "senha\"&<1";
    // Selects the section written above, so it has to come after the services are loaded and
    // before the provider is created.
    nfse.Configuracoes().Geral().SetCodigoMunicipio(3000001);
    nfse.CriarProvedor();
    // Confirms that the Provedor entry led to the Prescon class. A failure here is fatal, and
    // googletest then skips the test's body, which uses the pointer unchecked.
    provedor = dynamic_cast<TVozuNFSeProviderPrescon*>(nfse.Provider());
    ASSERT_NE(provedor, nullptr);
  }

  void Responder(const std::string& operacao, const std::string& arquivo) {
    // The stream is a temporary: it is closed at the end of this statement, so the reply is in
    // place before the next request goes out.
    std::ofstream(pastaServidor + "/nfse_rest_falhas.json")
        << nlohmann::json{{operacao, {{"modo", "resposta"}, {"arquivo", arquivo}}}}.dump();
  }

  // Builds one note per entry of numeros, sends them and returns the component's own response
  // object. A later call clears and refills that same object, so results must be checked before
  // emitting again.
  TNFSeEmiteResponse& Emitir(std::vector<std::string> numeros, TmodoEnvio modo = TmodoEnvio::meAutomatico) {
    nfse.NotasFiscais().Clear();
    int rps = 700;
    for (const std::string& n : numeros) {
      TNFSe& nota = nfse.NotasFiscais().New().NFSe();
      // RPS numbers run 701, 702 and so on. The invoice number is assigned afterwards, so the
      // helper's filling can't replace it, and an empty entry stands for a note without a number.
      PreencherRpsComponente(nota, std::to_string(++rps));
      nota.Numero = n;
    }
    TNFSeEmiteResponse& e = nfse.WebService().Emite;
    e.Clear();
    e.ModoEnvio = modo;
    e.Lote = "3";
    provedor->Emite();
    return e;
  }
  // Asks for the next number by way of a range query. The starting number is filled in for the
  // query, and the test checks that it doesn't travel in the envelope. As with Emitir, the
  // returned object is reused by each call.
  TNFSeConsultaNFSeResponse& ProximoNumero() {
    TNFSeConsultaNFSeResponse& r = nfse.WebService().ConsultaNFSe;
    r.Clear();
    r.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorFaixa;
    r.InfConsultaNFSe().NumeroIniNFSe = "1";
    provedor->ConsultaNFSe();
    return r;
  }

  // Reads the log anew at every call, one JSON object per line in order of arrival, so back() is
  // the latest request. If the file doesn't exist yet the loop never runs and the list is empty.
  std::vector<nlohmann::json> Pedidos() const {
    std::vector<nlohmann::json> r;
    std::ifstream f(pastaServidor + "/nfse_rest.jsonl");
    for (std::string linha; std::getline(f, linha);)
      if (!linha.empty()) r.push_back(nlohmann::json::parse(linha));
    return r;
  }

  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
  // Declared before nfse and therefore destroyed after it, so the component never outlives the
  // folder that holds its services file and notes.
  vero::testsupport::TToolSandbox pasta{"vero-nfse-prescon"};
  std::string pastaServidor;
  TVozuNFSeX nfse;
  // Points into the component's provider and is set by SetUp; creating the provider again would
  // leave it stale.
  TVozuNFSeProviderPrescon* provedor = nullptr;
};

TEST(PresconCodigos, DescricaoPelaParteAntesDoHifen) {
  const char* const email = "suporte@cidade.example";
  // The rows fix how a code is matched: the part before the hyphen, blanks included, and with
  // regard to case, so s045 finds nothing. Only "erro" alone matches in any case. DT and NF take
  // the digits that follow into the text: DT12 names note 12, DT leaves the place empty, and DTa
  // has no row. S024, S036 and S038 are gaps in the table.
  const std::pair<const char*, std::string> casos[] = {
      {"L001", "Usuário ou senha inválidos. Verificar com o responsável do uso do sistema se os dados de usuário e "
               "senha estão corretos"},
      {"L002", "Erro interno. Entrar em contato com o suporte da Prescon Informaática.(suporte@cidade.example)"},
      {"S000", "Erro na estrutura do JSON"},
      {"S001", "Campo NumeroNota não encontrado no arquivo JSON"},
      {"S002", "Campo NumeroNota não encontrado no arquivo JSON"},
      {"S003-mais texto", "Campo DataEmissao não encontrado no arquivo JSON"},
      // The code ends in the blank: no row.
      {"S003 -mais texto", ""},
      {"S004", "Campo NomeTomador não encontrado no arquivo JSON"},
      {"S023", "Campo issRetido não encontrado no arquivo JSON"},
      {"S024", ""},
      {"S025", "Campo observação não encontrado no arquivo JSON"},
      {"S035", "Campo valor não encontrado no arquivo JSON"},
      {"S036", ""},
      {"S037", "Campo deducaoMaterial não encontrado no arquivo JSON"},
      {"S038", ""},
      {"DT12-data fora", "Erro na sequência das Data onde 12 é o número da NF. Verificar com o responsável pela "
                         "geração do arquivo JSON se data de emissão está de forma sequencial."},
      {"DT", "Erro na sequência das Data onde  é o número da NF. Verificar com o responsável pela geração do arquivo "
             "JSON se data de emissão está de forma sequencial."},
      {"DTa", ""},
      {"NF7", "Erro na sequência das Notas Fiscais onde 7 é o número da NF. Verificar com o responsável pela geração "
              "do  arquivo JSON se a numeração das notas fiscais estão de forma sequencial."},
      {"S9999", "Erro no formato do arquivo enviado. Verificar se o JSON enviado está de acordo, com os campos "
                "definidos na documentação."},
      {"s045", ""},
      {"erro", "Ocorreu um erro no provedor, sem retorno do motivo. Entre em contato com o provedor."},
      {"ErRo", "Ocorreu um erro no provedor, sem retorno do motivo. Entre em contato com o provedor."},
      {"erro 1", ""},
  };
  for (const auto& [codigo, texto] : casos) EXPECT_EQ(CodigoErroDescricaoPrescon(codigo, email), texto) << codigo;
  // Without an address the closing parenthesis group of L002 disappears altogether, instead of
  // standing there empty.
  EXPECT_EQ(CodigoErroDescricaoPrescon("L002", ""), "Erro interno. Entrar em contato com o suporte da Prescon Informaática.");
}

// The notes must carry their numbers and the token must be there; then the
// batch operation, whatever the mode, with the notes' JSON as XML text.
TEST_F(PresconProvedor, EmissaoSempreNoLoteComNumeroEToken) {
  // The second note has no number. One error is expected, and the whole batch is held back
  // although the first note is complete.
  TNFSeEmiteResponse& semNumero = Emitir({"5", ""});
  ASSERT_EQ(semNumero.Erros().Count(), 1);
  EXPECT_EQ(semNumero.Erros()[0]->Codigo, "X999");
  EXPECT_EQ(semNumero.Erros()[0]->Descricao,
            "Número da NFSe não informado. Utilize o ConsultarNFSePorFaixa para receber o próximo número do provedor.");
  // A number of "0" counts as not given.
  EXPECT_EQ(Emitir({"5", "0"}).Erros()[0]->Codigo, "X999");
  nfse.Configuracoes().Geral().Emitente().WSChaveAutoriz.clear();
  // Both notes are now numbered, so the missing token is what stops the emission.
  EXPECT_EQ(Emitir({"5", "6"}).Erros()[0]->Codigo, "X125");
  // None of the three refusals may reach the server; the log is still empty.
  EXPECT_TRUE(Pedidos().empty());
  nfse.Configuracoes().Geral().Emitente().WSChaveAutoriz = kToken;

  // Even the single-note mode has to arrive as setInvoice.
  for (const TmodoEnvio modo : {TmodoEnvio::meAutomatico, TmodoEnvio::meUnitario}) {
    SCOPED_TRACE(static_cast<int>(modo));
    TNFSeEmiteResponse& e = Emitir({"57"}, modo);
    ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e) << e.XmlRetorno();
    EXPECT_EQ(e.NumeroNota, "57");
    EXPECT_EQ(e.CodigoVerificacao, "AB12-CD34");
    EXPECT_EQ(e.Link, "https://nfse.cidade.example/57/AB12-CD34");
    const auto p = Pedidos().back();
    EXPECT_EQ(p["operacao"], "setInvoice");
    EXPECT_EQ(p["recusa"], "") << p["recusa"];
    const std::string envelope = p["corpo"];
    EXPECT_NE(envelope.find("<setInvoice soapenv:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">"
                            "<strJsonInvoice xsi:type=\"xsd:string\">"),
              std::string::npos)
        << envelope;
    EXPECT_EQ(Parametro(envelope, "strToken"), kToken);
    // Two layers are undone here: the envelope's XML parser restores the parameter's text, and
    // that text must then parse as a JSON array holding the one note.
    const auto notas = nlohmann::json::parse(Parametro(envelope, "strJsonInvoice"));
    ASSERT_TRUE(notas.is_array()) << envelope;
    EXPECT_EQ(notas.size(), 1u);
  }
}

TEST_F(PresconProvedor, RespostasDaEmissao) {
  // A success whose text yields the number but no verification code.
  Responder("setInvoice", "setInvoiceCodigoNoFim");
  TNFSeEmiteResponse& e = Emitir({"57"});
  EXPECT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  EXPECT_EQ(e.NumeroNota, "57");
  EXPECT_EQ(e.CodigoVerificacao, "");
  // The link needs both the number and the code. With the code missing it stays empty rather than
  // being built with a hole in it.
  EXPECT_EQ(e.Link, "");

  Responder("setInvoice", "setInvoiceS045");
  // The same object as e above, now refilled, so the checks on the first answer have to stay
  // before this call.
  TNFSeEmiteResponse& recusada = Emitir({"57"});
  EXPECT_FALSE(recusada.Sucesso);
  ASSERT_EQ(recusada.Erros().Count(), 1);
  EXPECT_EQ(recusada.Erros()[0]->Codigo, "S045");
  // rfind with position 0 finds the text only at the very start, which makes this a prefix check.
  EXPECT_EQ(recusada.Erros()[0]->Descricao.rfind("Consta numeração no arquivo enviado", 0), 0u);
  EXPECT_EQ(recusada.NumeroNota, "");
}

// The next number through the range query; the token request.
TEST_F(PresconProvedor, ProximoNumeroEToken) {
  TNFSeConsultaNFSeResponse& r = ProximoNumero();
  EXPECT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r);
  EXPECT_EQ(r.NumeroNota, "15");
  auto p = Pedidos().back();
  EXPECT_EQ(p["operacao"], "getNextInvoice");
  EXPECT_EQ(Parametro(p["corpo"], "strToken"), kToken);
  EXPECT_EQ(std::string(p["corpo"]).find("NumeroIni"), std::string::npos);

  // A next number of zero is not a result: it is treated as an error code, and since the table has
  // no such row the description stays empty.
  Responder("getNextInvoice", "getNextInvoiceZero");
  TNFSeConsultaNFSeResponse& zero = ProximoNumero();
  EXPECT_FALSE(zero.Sucesso);
  ASSERT_EQ(zero.Erros().Count(), 1);
  EXPECT_EQ(zero.Erros()[0]->Codigo, "0");
  EXPECT_EQ(zero.Erros()[0]->Descricao, "");
  EXPECT_EQ(zero.NumeroNota, "");

  // Bound once and watched across all the calls below. The test never clears it, so one error per
  // failed call and an empty Token after the earlier success also show that GerarToken resets its
  // response.
  TNFSeGerarTokenResponse& t = nfse.WebService().GerarToken;
  provedor->GerarToken();
  EXPECT_TRUE(t.Sucesso) << ErrosDaRespostaNFSe(t);
  EXPECT_EQ(t.Token, "0123456789abcdef0123456789ABCDEF");
  p = Pedidos().back();
  EXPECT_EQ(p["operacao"], "getToken");
  EXPECT_EQ(Parametro(p["corpo"], "strInscricaoMunicipal"), "12345");
  EXPECT_EQ(Parametro(p["corpo"], "strSenha"), "senha\"&<1");
  for (const char* arquivo : {"getToken31", "getTokenBranco"}) {
    SCOPED_TRACE(arquivo);
    Responder("getToken", arquivo);
    provedor->GerarToken();
    EXPECT_FALSE(t.Sucesso);
    ASSERT_EQ(t.Erros().Count(), 1);
    // A returned text that isn't accepted as a token becomes the error's code, so the beginning of
    // the text turns up there.
    EXPECT_EQ(t.Erros()[0]->Codigo.substr(0, 16), "0123456789abcdef");
    EXPECT_EQ(t.Token, "");
  }
  // An answer lacking the expected element is reported as X213, unlike the two above, where a text
  // was present but refused.
  Responder("getToken", "getTokenSemElemento");
  provedor->GerarToken();
  ASSERT_EQ(t.Erros().Count(), 1);
  EXPECT_EQ(t.Erros()[0]->Codigo, "X213");

  // Without a password the request stops at validation with X120, and the error of the previous
  // call is gone.
  nfse.Configuracoes().Geral().Emitente().WSSenha.clear();
  provedor->GerarToken();
  ASSERT_EQ(t.Erros().Count(), 1);
  EXPECT_EQ(t.Erros()[0]->Codigo, "X120");
}

// The RPS query: a GET of the verification code; the document into a new
// note (its root names no note of the list).
TEST_F(PresconProvedor, ConsultaPorRpsPeloCodigoDeVerificacao) {
  nfse.ConsultarNFSePorRps("701", "A1", "1", "");
  EXPECT_EQ(nfse.WebService().ConsultaNFSeporRps.Erros()[0]->Codigo, "X117");
  nfse.Configuracoes().Geral().Emitente().WSChaveAutoriz.clear();
  // The token and the verification code are both missing now, yet the only error is X125: the
  // token is checked first.
  nfse.ConsultarNFSePorRps("701", "A1", "1", "");
  ASSERT_EQ(nfse.WebService().ConsultaNFSeporRps.Erros().Count(), 1);
  EXPECT_EQ(nfse.WebService().ConsultaNFSeporRps.Erros()[0]->Codigo, "X125");
  EXPECT_TRUE(Pedidos().empty());
  nfse.Configuracoes().Geral().Emitente().WSChaveAutoriz = kToken;

  // Emptied so that the count of one below can only come from the returned document.
  nfse.NotasFiscais().Clear();
  nfse.ConsultarNFSePorRps("701", "A1", "1", "AB12 CD&34");
  TNFSeConsultaNFSeporRpsResponse& r = nfse.WebService().ConsultaNFSeporRps;
  EXPECT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r);
  const auto p = Pedidos().back();
  EXPECT_EQ(p["operacao"], "nfse");
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  EXPECT_EQ(p["metodo"], "GET");
  // The code is percent-encoded in the query: the blank becomes %20 and the ampersand %26. A bare
  // ampersand would end the codigo parameter early.
  EXPECT_EQ(p["caminho"], "/nfse/rest/prescon/nfse?codigo=AB12%20CD%2634&nome=xml");
  ASSERT_EQ(nfse.NotasFiscais().Count(), 1);
  EXPECT_EQ(nfse.NotasFiscais().Items(0).NFSe().Numero, "000123");
}

// The cancellation: an array of one object of three texts, escaped in the
// envelope and whole once its XML is read.
TEST_F(PresconProvedor, CancelamentoEmListaJson) {
  TNFSeCancelaNFSeResponse& c = nfse.WebService().CancelaNFSe;
  // Clears the shared response, fills the request and cancels. The numero comes first and the
  // motivo second; the returned reference is always c.
  const auto cancelar = [&](const std::string& numero, const std::string& motivo) -> TNFSeCancelaNFSeResponse& {
    c.Clear();
    c.InfCancelamento().NumeroNFSe = numero;
    c.InfCancelamento().MotCancelamento = motivo;
    provedor->CancelaNFSe();
    return c;
  };
  EXPECT_EQ(cancelar("57", "").Erros()[0]->Codigo, "X110");
  // With both values missing the number is reported, X108, and not the reason, X110.
  EXPECT_EQ(cancelar("", "").Erros()[0]->Codigo, "X108");
  EXPECT_TRUE(Pedidos().empty());
  const std::string motivo = "Erro \"de\" & <digitacao>";
  ASSERT_TRUE(cancelar("57", motivo).Sucesso) << ErrosDaRespostaNFSe(c);
  EXPECT_EQ(c.RetCancelamento().MSgCanc, "Notas canceladas com sucesso");
  // The system has no query by number to follow it.
  EXPECT_FALSE(provedor->GetConfigGeral().ConsultarNFSeAposCancelar);
  const auto p = Pedidos().back();
  EXPECT_EQ(p["operacao"], "setCancelNfeOnly");
  const std::string envelope = p["corpo"];
  // Shows the order of escaping: the JSON step turns a quote into backslash and quote, then the
  // XML step turns that quote into &quot;. The ampersand and the less-than sign need only the XML
  // step.
  EXPECT_NE(envelope.find("Erro \\&quot;de\\&quot; &amp; &lt;digitacao&gt;"), std::string::npos) << envelope;
  // Undoing both steps must give back the exact reason. The comparison also fixes the member names
  // and rules out extra members or entries.
  EXPECT_EQ(nlohmann::json::parse(Parametro(envelope, "strJsonCancelInvoice")),
            (nlohmann::json::array({{{"im", "12345"}, {"numeroNota", "57"}, {"motivoCancelamento", motivo}}})));
}

TEST(PresconQuebras, CadaQuebraUmaReferencia) {
  TVozuNFSeX nfse;
  auto p = TVozuNFSeXProvider::Criar<TPresconAberto>(&nfse);
  // CRLF counts as one break and gives one reference, not two; a lone LF gives the same.
  EXPECT_EQ(p->TratarQuebraDeLinha("a\r\nb\nc", ";"), "a&#10;b&#10;c");
  // A text of blanks alone comes back untouched, not trimmed to nothing.
  EXPECT_EQ(p->TratarQuebraDeLinha("   ", ";"), "   ");
}

}  // namespace
}  // namespace vero::documents::nfse::testes
