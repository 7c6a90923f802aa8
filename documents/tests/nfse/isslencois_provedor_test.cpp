// The ISSLencois provider through the factory against the stand-in's REST
// route (testsupport/sefaz/nfse_rest.py, row "isslencois"), which records
// each SOAP 1.2 envelope whole: the registration and password beside the
// escaped message, the action of the city's namespace and the operation;
// the replies' embedded note loaded into the first note, the service's
// errors, the missing parts.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/ISSLencois/ISSLencoisProvider.h"
#include "documents/tests/nfse/ComponenteNFSeTeste.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

using vero::rtl::EncodeDate;

// Ends in a slash because the action is this text with the operation's name put straight after it.
const std::string kNameSpace = "urn:isslencois:nfse/";

// The text of an element of the operation in the recorded envelope.
std::string DaOperacao(const std::string& envelope, const std::string& operacao, const std::string& nome) {
  // Parses the envelope and goes down from the root to Body, the operation and the element.
  // Matching on local names makes the prefixes irrelevant. Any step that is missing gives
  // "(nenhum)", which tells an absent element from an empty one.
  TVozuXmlDocument doc;
  doc.LoadFromXml(envelope);
  const TVozuXmlNode* body = doc.Root() ? doc.Root()->ChildNodes().FindLocal("Body") : nullptr;
  const TVozuXmlNode* op = body ? body->ChildNodes().FindLocal(operacao) : nullptr;
  const TVozuXmlNode* e = op ? op->ChildNodes().FindLocal(nome) : nullptr;
  // The parser has already undone one level of escaping, so callers compare with the plain value.
  return e ? e->Content() : "(nenhum)";
}

// Writes a one-city service table, points the component at it and keeps the typed provider. Emitir
// and Cancelar drive that provider, Responder chooses the server's next reply, and Pedidos reads
// back what the server recorded.
class ISSLencoisProvedor : public ::testing::Test {
 protected:
  void SetUp() override {
    servidor.Reiniciar();
    pastaServidor = servidor.Pasta().string();
    // The server is shared by the tests, so its request log and any programmed reply are removed
    // first. Otherwise Pedidos would return calls made by an earlier test.
    for (const char* arq : {"nfse_rest.jsonl", "nfse_rest_falhas.json"}) std::filesystem::remove(pastaServidor + "/" + arq);
    const std::string base =
        "https://127.0.0.1:" + std::to_string(servidor.PortaCertificadoOpcional()) + "/nfse/rest/isslencois/";
    std::ofstream ini(pasta.Path("servicos.ini"));
    // The section name is the same city code that is set in the configuration below, which is how
    // the component finds this provider. Batch and unit emission share the "gerar" address.
    ini << "[3000001]\nNome=Cidade Teste\nUF=SP\nProvedor=ISSLencois\nVersao=1.00\nProNameSpace=" << kNameSpace
        << "\nProRecepcionar=" << base << "gerar\nProGerarNFSe=" << base << "gerar\nProCancelarNFSe=" << base
        << "cancelar\n";
    // Closed before the component is prepared, so that the buffered text is on disk when the file
    // is read.
    ini.close();
    PrepararComponenteNFSe(nfse, pasta.Path("servicos.ini"), pasta.Path("notas"), servidor.ArquivoAC(), false);
    auto& e = nfse.Configuracoes().Geral().Emitente();
    // The surrounding spaces are deliberate: the envelope must carry them as entered, while the
    // cancellation message must carry the trimmed 4321.
    e.InscMun = " 4321 ";
    // Includes characters that have to be escaped in the envelope.
    e.WSSenha = "senha\"&<9";
    // The city has to be set before CriarProvedor, which picks the provider from it.
    nfse.Configuracoes().Geral().SetCodigoMunicipio(3000001);
    nfse.CriarProvedor();
    // The cast gives null if the table led to some other provider. The fatal assertion that
    // follows then keeps the test body from running.
    provedor = dynamic_cast<TVozuNFSeProviderISSLencois*>(nfse.Provider());
    ASSERT_NE(provedor, nullptr);
    // The system's schemas are the user's to install; none is in testdata.
    provedor->GetConfigSchemas().Validar = false;
  }

  // Replaces the whole file, so one operation is programmed at a time and its reply holds until
  // the next call. The temporary stream closes at the end of the statement, before any request can
  // be made.
  void Responder(const std::string& operacao, const std::string& arquivo) {
    std::ofstream(pastaServidor + "/nfse_rest_falhas.json")
        << nlohmann::json{{operacao, {{"modo", "resposta"}, {"arquivo", arquivo}}}}.dump();
  }
  // Starts from a list with the single RPS 77 and a cleared response. The returned reference is
  // the component's own response object, so a second call changes what an earlier reference shows.
  TNFSeEmiteResponse& Emitir() {
    nfse.NotasFiscais().Clear();
    PreencherRpsComponente(nfse.NotasFiscais().New().NFSe(), "77");
    TNFSeEmiteResponse& e = nfse.WebService().Emite;
    e.Clear();
    e.ModoEnvio = TmodoEnvio::meAutomatico;
    e.Lote = "1";
    provedor->Emite();
    return e;
  }
  // Fills in every field the provider demands and, like Emitir, returns the component's shared
  // response. It does not touch the list of notes, so the caller prepares the note that will
  // receive the reply.
  TNFSeCancelaNFSeResponse& Cancelar(const std::string& motivo = "Erro \"de\" & <digitacao>") {
    TNFSeCancelaNFSeResponse& c = nfse.WebService().CancelaNFSe;
    c.Clear();
    TInfCancelamento& i = c.InfCancelamento();
    i.NumeroNFSe = "842";
    i.NumeroRps = 77;
    i.DataEmissaoNFSe = EncodeDate(2026, 3, 12);
    i.MotCancelamento = motivo;
    i.CodCancelamento = "2";
    i.CodVerificacao = "VAL-842-X";
    provedor->CancelaNFSe();
    return c;
  }

  // Reads the log afresh on each call, one JSON object per line. If the file does not exist yet,
  // the stream fails to open and the result is empty, so back() may be used only after a request
  // has gone out.
  std::vector<nlohmann::json> Pedidos() const {
    std::vector<nlohmann::json> r;
    std::ifstream f(pastaServidor + "/nfse_rest.jsonl");
    for (std::string linha; std::getline(f, linha);)
      if (!linha.empty()) r.push_back(nlohmann::json::parse(linha));
    return r;
  }

  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
  vero::testsupport::TToolSandbox pasta{"vero-nfse-isslencois"};
  std::string pastaServidor;
  TVozuNFSeX nfse;
  // Set by SetUp to the provider that nfse holds.
  TVozuNFSeProviderISSLencois* provedor = nullptr;
};

TEST_F(ISSLencoisProvedor, Configuracao) {
  const TConfigGeral& g = provedor->GetConfigGeral();
  EXPECT_EQ(g.NomeAtributoId, "");
  EXPECT_FALSE(g.UseCertificateHTTP);
  // This default is why the automatic mode used by Emitir ends in the GerarNotaFiscal operation.
  EXPECT_EQ(g.ModoEnvio, TmodoEnvio::meUnitario);
  EXPECT_FALSE(g.ConsultarNFSeAposCancelar);
  EXPECT_TRUE(g.Autenticacao.RequerLoginSenha);
  EXPECT_FALSE(g.Autenticacao.RequerCertificado);
  const TConfigMsgDados& md = provedor->GetConfigMsgDados();
  EXPECT_EQ(md.GerarNFSe.NameSpace, "NotaFiscal-Geracao.xsd");
  EXPECT_EQ(md.CancelarNFSe.NameSpace, "NotaFiscal-Cancelamento.xsd");
  EXPECT_EQ(md.LoteRps.ElementoInf, "InfDeclaracaoPrestacaoServico");
  EXPECT_EQ(md.LoteRps.ElementoDoc, "Rps");
  const TConfigSchemas& sc = provedor->GetConfigSchemas();
  EXPECT_EQ(sc.GerarNFSe, "NotaFiscal-Geracao.xsd");
  EXPECT_EQ(sc.CancelarNFSe, "NotaFiscal-Cancelamento.xsd");
  EXPECT_EQ(sc.ConsultarNFSeRps, "***");
  EXPECT_EQ(sc.Recepcionar, "***");
}

// The issue call: registration as entered and password beside the RPS,
// which goes escaped; the action the city's namespace and the operation;
// the returned note in the first note.
TEST_F(ISSLencoisProvedor, EmissaoCarregaANotaDoRetorno) {
  TNFSeEmiteResponse& e = Emitir();
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e) << e.XmlRetorno();
  const auto p = Pedidos().back();
  EXPECT_EQ(p["operacao"], "GerarNotaFiscal");
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  // In SOAP 1.2 the action travels as a parameter of Content-Type, not in a header of its own.
  const std::string tipo = p["cabecalhos"]["Content-Type"];
  EXPECT_NE(tipo.find("action=\"" + kNameSpace + "GerarNotaFiscal\""), std::string::npos) << tipo;
  const std::string envelope = p["corpo"];
  EXPECT_NE(envelope.find("xmlns:apl2=\"" + kNameSpace + "\""), std::string::npos) << envelope;
  EXPECT_EQ(DaOperacao(envelope, "GerarNotaFiscal", "inscricaoMunicipal"), " 4321 ");
  EXPECT_EQ(DaOperacao(envelope, "GerarNotaFiscal", "validacao"), "senha\"&<9");
  // The RPS is the text of this element, a document inside a document. Once unescaped it must
  // parse by itself, and it must not bring an XML declaration along.
  const std::string rps = DaOperacao(envelope, "GerarNotaFiscal", "xml");
  EXPECT_EQ(rps.find("<?xml"), std::string::npos) << rps;
  TVozuXmlDocument doc;
  doc.LoadFromXml(rps);
  ASSERT_NE(doc.Root(), nullptr);

  EXPECT_EQ(e.NumeroNota, "842");
  EXPECT_EQ(e.CodigoVerificacao, "VAL-842-X");
  EXPECT_EQ(e.Link, "https://nfse.cidade.example/nota?n=842&c=VAL-842-X");
  // Still one note: the returned one filled the existing RPS and was not added beside it.
  ASSERT_EQ(nfse.NotasFiscais().Count(), 1);
  EXPECT_EQ(nfse.NotasFiscais().Items(0).NFSe().Numero, "842");
  EXPECT_EQ(nfse.NotasFiscais().Items(0).NFSe().Link, e.Link);

  // The service's errors: one without a description takes the item's text.
  Responder("GerarNotaFiscal", "GerarNotaFiscalErros");
  // This is the same object as e above. The Clear inside Emitir is what removes the number 842, so
  // the empty number expected below shows that a failed reply sets none.
  TNFSeEmiteResponse& erros = Emitir();
  EXPECT_FALSE(erros.Sucesso);
  ASSERT_EQ(erros.Erros().Count(), 1) << ErrosDaRespostaNFSe(erros);
  EXPECT_EQ(erros.Erros()[0]->Codigo, "E7");
  EXPECT_NE(erros.Erros()[0]->Descricao.find("Senha invalida"), std::string::npos) << erros.Erros()[0]->Descricao;
  EXPECT_EQ(erros.Erros()[0]->Correcao, "Ver cadastro");
  EXPECT_EQ(erros.NumeroNota, "");
}

// The cancellation: its checks in order, the message in the cancellation
// namespace with the registration trimmed; the reply's cancellation data.
TEST_F(ISSLencoisProvedor, CancelamentoComOPasEAConfirmacao) {
  // Each row names the one field left out and the code and text expected for it.
  const struct {
    const char* Campo;
    const char* Codigo;
    const char* Texto;
  } faltas[] = {
      {"NumeroNFSe", "X108", "Número da NFSe não informado."},
      {"NumeroRps", "X102", "Número do RPS/DPS não informado. - PAS"},
      {"DataEmissaoNFSe", "X122", "Data Emissão da NFSe não informada."},
      {"MotCancelamento", "X110", "Motivo do Cancelamento não informado."},
      {"CodCancelamento", "X109", "Código de Cancelamento não informado."},
      {"CodVerificacao", "X117", "Código de Verificação/Validação não informado."},
  };
  // Starts each time from a complete request and blanks one field, so exactly one error must come
  // back.
  for (const auto& f : faltas) {
    SCOPED_TRACE(f.Campo);
    TNFSeCancelaNFSeResponse& c = nfse.WebService().CancelaNFSe;
    c.Clear();
    TInfCancelamento& i = c.InfCancelamento();
    i.NumeroNFSe = "842";
    i.NumeroRps = 77;
    i.DataEmissaoNFSe = EncodeDate(2026, 3, 12);
    i.MotCancelamento = "m";
    i.CodCancelamento = "2";
    i.CodVerificacao = "V";
    const std::string campo = f.Campo;
    if (campo == "NumeroNFSe") i.NumeroNFSe.clear();
    // For the RPS number, and for the date below, zero is what counts as not informed.
    if (campo == "NumeroRps") i.NumeroRps = 0;
    if (campo == "DataEmissaoNFSe") i.DataEmissaoNFSe = 0;
    if (campo == "MotCancelamento") i.MotCancelamento.clear();
    if (campo == "CodCancelamento") i.CodCancelamento.clear();
    if (campo == "CodVerificacao") i.CodVerificacao.clear();
    provedor->CancelaNFSe();
    ASSERT_EQ(c.Erros().Count(), 1);
    EXPECT_EQ(c.Erros()[0]->Codigo, f.Codigo);
    EXPECT_EQ(c.Erros()[0]->Descricao, f.Texto);
  }
  // The provider stopped all six incomplete requests before sending anything.
  EXPECT_TRUE(Pedidos().empty());

  // The reply brings the note back, and it needs a note in the list to be loaded into.
  nfse.NotasFiscais().Clear();
  PreencherRpsComponente(nfse.NotasFiscais().New().NFSe(), "77");
  TNFSeCancelaNFSeResponse& c = Cancelar();
  ASSERT_TRUE(c.Sucesso) << ErrosDaRespostaNFSe(c) << c.XmlRetorno();
  const auto p = Pedidos().back();
  EXPECT_EQ(p["operacao"], "CancelarNotaFiscal");
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  const std::string envelope = p["corpo"];
  // The element is called "inscricao" here and "inscricaoMunicipal" in the emission. Its value
  // keeps the spaces, while the message compared next has them trimmed.
  EXPECT_EQ(DaOperacao(envelope, "CancelarNotaFiscal", "inscricao"), " 4321 ");
  // The envelope's escaping is already undone, so the entities left in DescricaoCancelamento
  // belong to the inner message, which escapes the quotes as well.
  EXPECT_EQ(DaOperacao(envelope, "CancelarNotaFiscal", "xml"),
            "<Nota xmlns=\"NotaFiscal-Cancelamento.xsd\"><Versao>1.1</Versao><InscricaoMunicipal>4321"
            "</InscricaoMunicipal><PASNF><Numero>77</Numero><Data>2026-03-12</Data></PASNF><NotaNumero>842"
            "</NotaNumero><CodigoValidacao>VAL-842-X</CodigoValidacao><DescricaoCancelamento>Erro &quot;de&quot; "
            "&amp; &lt;digitacao&gt;</DescricaoCancelamento><CodigoCancelamento>2</CodigoCancelamento></Nota>");
  EXPECT_EQ(c.NumeroNota, "842");
  EXPECT_EQ(c.RetCancelamento().NumeroNota, "842");
  EXPECT_EQ(c.CodigoVerificacao, "VAL-842-X");
  // The two dates are a day apart, 20 and 21 March, so taking one for the other would be noticed.
  EXPECT_DOUBLE_EQ(c.DataCanc, EncodeDate(2026, 3, 20));
  EXPECT_DOUBLE_EQ(c.RetCancelamento().DataHora, EncodeDate(2026, 3, 21));
  EXPECT_EQ(c.RetCancelamento().Situacao, "Nota Cancelada");
  EXPECT_EQ(c.RetCancelamento().MSgCanc, "NFS-e Cancelada com Sucesso");
  EXPECT_EQ(nfse.NotasFiscais().Items(0).NFSe().Numero, "842");

  // A note without its cancellation: X209, the note still loaded.
  nfse.NotasFiscais().Items(0).NFSe().Numero.clear();
  Responder("CancelarNotaFiscal", "CancelarNotaFiscalSemCancelamento");
  TNFSeCancelaNFSeResponse& sem = Cancelar();
  ASSERT_EQ(sem.Erros().Count(), 1) << ErrosDaRespostaNFSe(sem);
  EXPECT_EQ(sem.Erros()[0]->Codigo, "X209");
  EXPECT_EQ(nfse.NotasFiscais().Items(0).NFSe().Numero, "842");

  // The service's error and no Retorno: the error, then X201.
  Responder("CancelarNotaFiscal", "CancelarNotaFiscalErros");
  TNFSeCancelaNFSeResponse& erros = Cancelar();
  // The order counts: the service's own error comes first, and the X201 for the missing Retorno is
  // added after it.
  ASSERT_EQ(erros.Erros().Count(), 2) << ErrosDaRespostaNFSe(erros);
  EXPECT_EQ(erros.Erros()[0]->Codigo, "C3");
  EXPECT_EQ(erros.Erros()[0]->Descricao, "Nota ja cancelada");
  EXPECT_EQ(erros.Erros()[1]->Codigo, "X201");

  // With no note in the list the returned one has nowhere to go.
  Responder("CancelarNotaFiscal", "CancelarNotaFiscal");
  // Cancelar adds no note, so the list is still empty when an otherwise good reply arrives.
  nfse.NotasFiscais().Clear();
  TNFSeCancelaNFSeResponse& semNota = Cancelar();
  ASSERT_EQ(semNota.Erros().Count(), 1);
  EXPECT_EQ(semNota.Erros()[0]->Codigo, "X999");
}

}  // namespace
}  // namespace vero::documents::nfse::testes
