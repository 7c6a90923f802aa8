// The BP-e calls' files and their answers beyond the authorised path, against
// the stand-in: request and answer files named from the batch and the key,
// the ticket and its events saved by a consultation, the compressed body's
// size limit, a cancelled ticket, a protocol digest that does not match,
// the contingency and national sections, events kept unsaved on request and
// a metropolitan ticket authorised.

#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "documents/bpe/webservices/VozuBPeWebServices.h"
#include "documents/core/dfe/VozuDFe.h"
#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/tests/bpe_ws/ComponenteBPeTeste.h"
#include "foundation/compress/ViveZorizize.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuBase64.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::bpe {
namespace {

using VozuDFeConversao::TVozuTipoEmissao;
using VozuDFeConversao::TVozuTipoEvento;

// The files of a folder tree, relative to it.
std::set<std::string> Arquivos(const std::string& APasta) {
  std::set<std::string> r;
  // The directory iterator throws on a missing path. Returning an empty set makes "nothing saved"
  // and "folder not created" look the same, which is what the tests want.
  if (!std::filesystem::exists(APasta)) return r;
  // Folders are left out, so an empty folder does not upset a comparison. The set makes the result
  // independent of directory order.
  for (const auto& e : std::filesystem::recursive_directory_iterator(APasta))
    if (e.is_regular_file()) r.insert(std::filesystem::relative(e.path(), APasta).string());
  return r;
}

// Each test gets a new component, lists and folder, but shares one test server. A test fills
// bilhetes or eventos, runs a call through ws, then looks at the model, the saved files and the
// requests the server recorded.
class ArquivosBPe : public ::testing::Test {
 protected:
  void SetUp() override {
    // The server outlives the test, so requests recorded by earlier tests must go before any are
    // counted.
    servidor.Reiniciar();
    auto& conf = bpe.ConfiguracoesBPe();
    conf.Geral().SetSSLLib(TSSLLib::libOpenSSL);
    conf.Certificados().SetArquivoPFX(vero::testsupport::CertificadoClienteSefaz());
    conf.Certificados().SetSenha(vero::testsupport::cSenhaClienteSefaz);
    conf.WebServices().SetUF("SP");
    conf.WebServices().SetAmbiente(TVozuTipoAmbiente::taHomologacao);
    conf.WebServices().SetTimeOut(60000);
    conf.WebServices().SetSalvar(false);
    conf.Geral().SetSalvar(false);
    conf.Arquivos().SetSalvar(false);
    // Event saving starts on while the other switches start off, so a helper event may already
    // have left a file; tests that look at the events folder empty it first.
    conf.Arquivos().SetSalvarEvento(true);
    conf.Arquivos().SetPathSalvar(pasta.Path("salvar"));
    conf.Arquivos().SetPathBPe(pasta.Path("bpe"));
    conf.Arquivos().SetPathEvento(pasta.Path("eventos"));
    conf.Arquivos().SetPathSchemas(std::string(VERO_TESTDATA_DIR) +
                                   "/xsd-bpe/nfephp-org+sped-bpe/schemes/PL_BPe_100b");
    // The port is known at run time, so the address file is written anew for each test.
    const std::string base = "https://127.0.0.1:" + std::to_string(servidor.Porta());
    // Every section has its own path prefix, so the path of a request tells which section was
    // chosen. BPeTM_SP_H has no addresses of its own and points to BPe_SP_H, and the national
    // section BPe_AN_H offers events alone.
    conf.Arquivos().SetIniServicos(pasta.Write(
        "enderecos.ini",
        "[BPe_SP_H]\nBPeRecepcao_1.00=" + base + "/ws/BPeRecepcao.asmx\nBPeConsultaProtocolo_1.00=" + base +
            "/ws/BPeConsulta.asmx\nBPeRecepcaoEvento_1.00=" + base +
            "/ws/BPeRecepcaoEvento.asmx\nBPeRecepcaoTM_1.00=" + base + "/ws/BPeRecepcaoTM.asmx\n\n"
            "[BPeTM_SP_H]\nUsar=BPe_SP_H\n\n"
            "[BPe_SVC-AN_H]\nBPeRecepcao_1.00=" + base + "/svcan/BPeRecepcao.asmx\nBPeConsultaProtocolo_1.00=" +
            base + "/svcan/BPeConsulta.asmx\nBPeRecepcaoEvento_1.00=" + base + "/svcan/BPeRecepcaoEvento.asmx\n\n"
            "[BPe_SVC-RS_H]\nBPeRecepcao_1.00=" + base + "/svcrs/BPeRecepcao.asmx\nBPeConsultaProtocolo_1.00=" +
            base + "/svcrs/BPeConsulta.asmx\nBPeRecepcaoEvento_1.00=" + base + "/svcrs/BPeRecepcaoEvento.asmx\n\n"
            "[BPe_AN_H]\nBPeRecepcaoEvento_1.00=" + base + "/an/BPeRecepcaoEvento.asmx\n"));
    // The server's certificate comes from its own authority, which the TLS connection has to be
    // told to accept.
    bpe.SSL().SetArquivoCA(servidor.ArquivoAC());
  }

  // Adds a signed ticket and returns a reference that is good until bilhetes.itens is cleared.
  // Model and XML are filled separately and must carry the same key, because the calls use both.
  TBilheteTeste& Novo(const std::string& AChave) {
    auto b = std::make_unique<TBilheteTeste>();
    b->modelo.infBPe.versao = 1.0;
    b->modelo.infBPe.Id = "BPe" + AChave;
    b->modelo.ide.cUF = 35;
    b->modelo.ide.tpAmb = TVozuTipoAmbiente::taHomologacao;
    b->modelo.emit.CNPJ = "12345678000195";
    b->xml = bpe.SSL().Assinar(Bilhete(AChave), "BPe", "infBPe");
    // The calls compare the protocol's digest with this field, so it has to be the one inside the
    // signed XML.
    b->modelo.signature.DigestValue = Digest(b->xml);
    bilhetes.itens.push_back(std::move(b));
    // b was emptied by the move, so the ticket has to be reached through the list.
    return *bilhetes.itens.back();
  }

  static std::string Digest(const std::string& AXml) {
    // 13 is the length of "<DigestValue>". The text must be signed: without the tag, find gives
    // npos and the offset is wrong.
    const size_t d = AXml.find("<DigestValue>") + 13;
    return AXml.substr(d, AXml.find("</DigestValue>") - d);
  }

  std::vector<nlohmann::json> Pedidos(const std::string& AServico) const {
    std::vector<nlohmann::json> r;
    // Service names are compared exactly, in the lower-case form the server records, such as
    // "bperecepcao".
    for (const auto& p : servidor.Pedidos())
      if (p.value("servico", "") == AServico) r.push_back(p);
    return r;
  }

  void Evento(const std::string& AChave, TVozuTipoEvento ATipo) {
    // Adds one event to the list; the same details are set whatever the type is, so one helper
    // serves all the types used. The sequence 1 later shows as the "01" that ends the key part of
    // the event's file name.
    TInfEvento& e = eventos.Evento.New()->InfEvento;
    e.tpAmb = TVozuTipoAmbiente::taHomologacao;
    e.CNPJ = "12345678000195";
    e.chBPe = AChave;
    e.dhEvento = vero::rtl::Now();
    e.tpEvento = ATipo;
    e.nSeqEvento = 1;
    e.detEvento.nProt = "143260000000101";
    e.detEvento.xJust = "Viagem cancelada pelo passageiro";
    e.detEvento.poltrona = 12;
  }

  // An authorised ticket of the key, the list left empty again.
  void Autorizar(const std::string& AChave) {
    Novo(AChave);
    // A failed ASSERT leaves this helper but not the test that called it, which would go on with
    // an unregistered ticket.
    ASSERT_TRUE(ws.Enviar->Executar()) << ws.Enviar->Msg;
    // The ticket just sent now holds its protocol. Dropping it lets the test add the same key
    // again as a ticket without one.
    bilhetes.itens.clear();
  }

  static std::string Chave(int AOutra) {
    static int n = 0;
    // Keeps keys apart between runs by the clock and within a run by the counter. The last two
    // digits fall between 50 and 99: seconds ending in 1234567, third call and AOutra 1 give
    // 123456700 + 50 + 6 + 1 = 123456757. AOutra decides whether the number is odd or even, and
    // the counter part repeats after 25 calls.
    const long numero = (std::time(nullptr) % 10000000L) * 100 + 50 + (++n % 25) * 2 + AOutra;
    char texto[16];
    std::snprintf(texto, sizeof texto, "%09ld", numero % 1000000000L);
    // 26 fixed digits, the nine of the number and eight more make the 43 that ComDigito expects.
    return ComDigito(std::string("35260712345678000195630010") + texto + "12345678");
  }

  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
  vero::testsupport::TToolSandbox pasta{"vero-bpe-arquivos"};
  TComponenteBPe bpe;
  TBilhetesTeste bilhetes;
  TEventoBPe eventos;
  // Built from the three members above and must stay declared after them, since members are
  // constructed in order of declaration.
  TWebServices ws{bpe, bilhetes, eventos};
  const std::string cChave = Chave(0);
};

TEST_F(ArquivosBPe, ReceptionSavesThePlainTicketAndTheAnswerUnderTheBatch) {
  bpe.ConfiguracoesBPe().Geral().SetSalvar(true);
  bpe.ConfiguracoesBPe().WebServices().SetSalvar(true);
  TBilheteTeste& b = Novo(cChave);
  // Copied before sending, because a successful reception replaces the ticket's XML with the
  // processed document.
  const std::string assinado = b.xml;
  // The spaces are deliberate: the file names expected below start with a plain 7.
  ws.Enviar->Lote = " 7 ";
  ASSERT_TRUE(ws.Enviar->Executar()) << ws.Enviar->Msg;
  // The set is compared whole, so an unexpected extra file fails as well.
  EXPECT_EQ(Arquivos(pasta.Path("salvar")),
            (std::set<std::string>{"7-env-lot.xml", "7-env-lot-soap.xml", "7-pro-lot.xml", "7-pro-lot-soap.xml"}));
  const std::string enviado = pasta.Read("salvar/7-env-lot.xml");
  // The comparison starts at the root element, so an XML declaration in front of the signed text
  // does not matter.
  EXPECT_NE(enviado.find(assinado.substr(assinado.find("<BPe "))), std::string::npos) << enviado.substr(0, 300);
  EXPECT_EQ(enviado.find("<bpeDadosMsg"), std::string::npos);
  const std::string envelope = pasta.Read("salvar/7-env-lot-soap.xml");
  EXPECT_NE(envelope.find("bpeDadosMsg"), std::string::npos);
  // The envelope carries the ticket compressed, so its elements cannot be found there as text; the
  // readable copy is the file without "-soap".
  EXPECT_EQ(envelope.find("<infBPe"), std::string::npos);
  const std::string resposta = pasta.Read("salvar/7-pro-lot.xml");
  EXPECT_NE(resposta.find("<retBPe"), std::string::npos);
  EXPECT_NE(resposta.find("<chBPe>" + cChave + "</chBPe>"), std::string::npos);
  EXPECT_NE(pasta.Read("salvar/7-pro-lot-soap.xml").find("Envelope"), std::string::npos);
}

TEST_F(ArquivosBPe, ConsultationSavesItsFilesTheTicketWithEventsAndEachEvent) {
  // The ticket and its cancellation are registered while the general saving switches are still
  // off, so the files checked later come from the consultation.
  Autorizar(cChave);
  Evento(cChave, TVozuTipoEvento::teCancelamento);
  ASSERT_TRUE(ws.EnvEvento->Executar()) << ws.EnvEvento->Msg;

  auto& conf = bpe.ConfiguracoesBPe();
  conf.Geral().SetSalvar(true);
  conf.WebServices().SetSalvar(true);
  conf.Arquivos().SetSalvar(true);
  conf.Arquivos().SetSepararPorCNPJ(true);
  conf.Arquivos().SetAdicionarLiteral(true);
  // Sending the event has saved it already. Clearing the folder makes the file found below prove
  // that the consultation wrote it again.
  std::filesystem::remove_all(pasta.Path("eventos"));
  TBilheteTeste& b = Novo(cChave);
  b.completo = pasta.Path("padrao/" + cChave + "-bpe.xml");
  ws.Consulta->SetBPeChave(cChave);
  ws.Consulta->ExtrairEventos = true;
  ASSERT_TRUE(ws.Consulta->Executar()) << ws.Consulta->Msg;
  // The status is still 100 although a cancellation was registered just before; the answer with
  // 101 is covered by the next test.
  EXPECT_EQ(ws.Consulta->cStat, 100);

  EXPECT_EQ(Arquivos(pasta.Path("salvar")),
            (std::set<std::string>{cChave + "-ped-sit.xml", cChave + "-ped-sit-soap.xml", cChave + "-sit.xml",
                                   cChave + "-sit-soap.xml"}));
  EXPECT_NE(pasta.Read("salvar/" + cChave + "-ped-sit.xml").find("<xServ>CONSULTAR</xServ><chBPe>" + cChave),
            std::string::npos);
  // The CNPJ folder comes from SetSepararPorCNPJ and the "BPe" folder from SetAdicionarLiteral;
  // the event path below follows the same two settings.
  EXPECT_EQ(Arquivos(pasta.Path("bpe")), (std::set<std::string>{"12345678000195/BPe/" + cChave + "-BPeDFe.xml"}));
  const std::string dfe = pasta.Read("bpe/12345678000195/BPe/" + cChave + "-BPeDFe.xml");
  EXPECT_EQ(dfe.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?><BPeDFe><procBPe versao=\"1.00\">", 0), 0u)
      << dfe.substr(0, 200);
  EXPECT_NE(dfe.find("<procEventoBPe versao=\"1.00\">"), std::string::npos);
  EXPECT_EQ(b.salvos, 1);
  // The name is the event code 110111, the key, and the sequence in two digits.
  EXPECT_EQ(Arquivos(pasta.Path("eventos")),
            (std::set<std::string>{"12345678000195/Evento/Cancelamento/110111" + cChave + "01-procEventoBPe.xml"}));
  const std::string evento =
      pasta.Read("eventos/12345678000195/Evento/Cancelamento/110111" + cChave + "01-procEventoBPe.xml");
  EXPECT_NE(evento.find("<procEventoBPe versao=\"1.00\" xmlns=\"http://www.portalfiscal.inf.br/bpe\">"),
            std::string::npos);
  EXPECT_NE(evento.find("<tpEvento>110111</tpEvento>"), std::string::npos);
}

TEST_F(ArquivosBPe, ConsultationOfACancelledTicketKeepsItsXmlAndSavesNothing) {
  Autorizar(cChave);
  auto& conf = bpe.ConfiguracoesBPe();
  conf.Geral().SetSalvar(false);
  // Document saving is on, so the empty folder at the end is due to the cancelled status and not
  // to a switch.
  conf.Arquivos().SetSalvar(true);
  TBilheteTeste& b = Novo(cChave);
  const std::string antes = b.xml;
  // Makes the server answer the consultation as cancelled, whatever it has registered for the key.
  servidor.DefinirFalhas({{"bpeconsulta", {{"modo", "cancelado"}}}});
  ws.Consulta->SetBPeChave(cChave);
  ASSERT_TRUE(ws.Consulta->Executar()) << ws.Consulta->Msg;
  EXPECT_EQ(ws.Consulta->cStat, 101);
  EXPECT_EQ(ws.Consulta->xMotivo, "Cancelamento de BP-e homologado");
  // The status reaches the model, but the XML and the protocol number stay as they were before the
  // call.
  EXPECT_EQ(b.modelo.procBPe.cStat, 101);
  EXPECT_EQ(b.xml, antes);
  EXPECT_TRUE(b.modelo.procBPe.nProt.empty());
  EXPECT_EQ(b.salvos, 0);
  EXPECT_TRUE(Arquivos(pasta.Path("bpe")).empty());
}

// One altered digest sent back by the server, and whether the call should accept it.
struct CasoDigest {
  const char* servico;  // the stand-in's service given the other digest
  bool consulta;
  bool minusculas;  // the ticket's own digest in lower case
  bool confere;
};

TEST_F(ArquivosBPe, ProtocolDigestMustMatchTheTicketsSignature) {
  // The last two rows show the difference: a consultation accepts the digest in lower case, while
  // reception raises an error for the same change.
  const CasoDigest casos[] = {
      {"bperecepcao", false, false, false},
      {"bperecepcao", false, true, false},  // reception compares letter case too
      {"bpeconsulta", true, false, false},
      {"bpeconsulta", true, true, true},
  };
  int n = 0;
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.servico) + (c.minusculas ? " lower case" : " other digest"));
    // The fault set by the previous round must go first, or it would also hit the authorisation
    // made below for a consultation.
    servidor.DefinirFalhas(nlohmann::json::object());
    bilhetes.itens.clear();
    const std::string chave = Chave(++n % 2);
    std::string digest;
    if (c.consulta) {
      // A consultation needs a ticket the server knows; a reception registers its own.
      Autorizar(chave);
      ws.Consulta->SetBPeChave(chave);
    }
    TBilheteTeste& b = Novo(chave);
    const std::string antes = b.xml;
    std::string outro = b.modelo.signature.DigestValue;
    // tolower needs a value in the range of unsigned char, hence the inner cast. For the other
    // cases this loop changes nothing and the next line replaces the text.
    for (char& ch : outro) ch = c.minusculas ? static_cast<char>(std::tolower(static_cast<unsigned char>(ch))) : ch;
    if (!c.minusculas) outro = "AAAAAAAAAAAAAAAAAAAAAAAAAAA=";
    // Guards the test itself: a digest that happened to have no capitals would be unchanged in
    // lower case and prove nothing.
    ASSERT_NE(outro, b.modelo.signature.DigestValue);
    servidor.DefinirFalhas({{c.servico, {{"modo", "digVal"}, {"texto", outro}}}});
    // A mismatch is reported by an exception, not by a false result. A case expected to fail that
    // raises nothing is caught by the first EXPECT inside the try.
    try {
      const bool ok = c.consulta ? ws.Consulta->Executar() : ws.Enviar->Executar();
      EXPECT_TRUE(c.confere) << "nothing raised";
      EXPECT_TRUE(ok);
      // The digest is stored as received, in lower case, not replaced by the ticket's own.
      EXPECT_EQ(b.modelo.procBPe.digVal, outro);
    } catch (const std::exception& e) {
      EXPECT_FALSE(c.confere) << e.what();
      EXPECT_EQ(std::string(e.what()), "DigestValue do documento " + chave + " não confere.");
      // After a mismatch the ticket keeps its signed XML, with no protocol joined to it.
      EXPECT_EQ(b.xml, antes);
    }
  }
}

// A body of random letters whose compressed Base64 text is exactly the
// given size.
std::string CorpoDeTamanho(size_t ATamanho) {
  // A fixed seed gives the same letters in each run, so the search below takes the same path.
  std::mt19937 gerador(47);
  const std::string letras = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::string aleatorio;
  // A random letter out of 62 costs nearly 6 bits after compression, and so about one Base64
  // character. Some 515000 letters reach the limit, and 800000 leave room for the search to
  // overshoot.
  for (int i = 0; i < 800000; ++i) aleatorio += letras[gerador() % letras.size()];
  auto tamanho = [&](size_t n) {
    return vero::foundation::EncodeBase64(
               vero::foundation::GZipCompress("<BPe>" + aleatorio.substr(0, n) + "</BPe>"))
        .size();
  };
  // Starts low and moves by three quarters of the gap each round, which shrinks the gap quickly. A
  // gap of 4 characters still moves 3 letters, and the one-letter step keeps n moving when the
  // division gives 0.
  size_t n = ATamanho * 3 / 4;
  for (int i = 0; i < 40; ++i) {
    const size_t t = tamanho(n);
    if (t == ATamanho) return "<BPe>" + aleatorio.substr(0, n) + "</BPe>";
    const long falta = (static_cast<long>(ATamanho) - static_cast<long>(t)) * 3 / 4;
    n = static_cast<size_t>(static_cast<long>(n) + (falta == 0 ? (t < ATamanho ? 1 : -1) : falta));
  }
  // Marks the test as failed without leaving the function, which ASSERT could not do here because
  // a string is returned.
  ADD_FAILURE() << "no body of " << ATamanho << " bytes";
  return "";
}

TEST_F(ArquivosBPe, CompressedBodyUpTo512000BytesIsSent) {
  // Base64 text grows by four: 512004 is the first length past the limit.
  struct Caso {
    size_t tamanho;
    bool enviado;
  } const casos[] = {{512000, true}, {512004, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tamanho);
    // Both cases send under the same service name, so the recorded requests must start from zero
    // each time.
    servidor.Reiniciar();
    bilhetes.itens.clear();
    // Built by hand instead of through Novo, because the body is filler of an exact size and not a
    // signed ticket.
    auto b = std::make_unique<TBilheteTeste>();
    b->modelo.infBPe.Id = "BPe" + cChave;
    b->modelo.ide.cUF = 35;
    b->modelo.ide.tpAmb = TVozuTipoAmbiente::taHomologacao;
    b->xml = CorpoDeTamanho(c.tamanho);
    bilhetes.itens.push_back(std::move(b));
    try {
      // The result is ignored on purpose: the filler is no real ticket, and the point is whether
      // the size check raises before sending.
      ws.Enviar->Executar();
      EXPECT_TRUE(c.enviado);
    } catch (const std::exception& e) {
      EXPECT_FALSE(c.enviado) << e.what();
      // The message still says 500 for the larger body: 512004 / 1024 is 500.004, which is shown
      // as 500.
      EXPECT_NE(std::string(e.what()).find(
                    "Tamanho do XML de Dados superior a 500 Kbytes. Tamanho atual: 500 Kbytes"),
                std::string::npos)
          << e.what();
    }
    // The body past the limit must be stopped before it reaches the server.
    EXPECT_EQ(Pedidos("bperecepcao").size(), c.enviado ? 1u : 0u);
  }
}

// evento matters in the "evento" rows alone; the other rows carry a value that is not used.
struct CasoSecao {
  TVozuTipoEmissao forma;
  const char* chamada;
  TVozuTipoEvento evento;
  const char* caminho;
};

TEST_F(ArquivosBPe, ContingencyAndNationalSections) {
  const std::string base = "https://127.0.0.1:" + std::to_string(servidor.Porta());
  // The last two rows show that teCCe goes to the national section under normal and contingency
  // emission alike, while other events follow the emission form.
  const CasoSecao casos[] = {
      {TVozuTipoEmissao::teSVCAN, "recepcao", TVozuTipoEvento::teCancelamento, "/svcan/BPeRecepcao.asmx"},
      {TVozuTipoEmissao::teSVCRS, "recepcao", TVozuTipoEvento::teCancelamento, "/svcrs/BPeRecepcao.asmx"},
      {TVozuTipoEmissao::teNormal, "recepcao", TVozuTipoEvento::teCancelamento, "/ws/BPeRecepcao.asmx"},
      {TVozuTipoEmissao::teSVCAN, "consulta", TVozuTipoEvento::teCancelamento, "/svcan/BPeConsulta.asmx"},
      {TVozuTipoEmissao::teSVCRS, "consulta", TVozuTipoEvento::teCancelamento, "/svcrs/BPeConsulta.asmx"},
      {TVozuTipoEmissao::teSVCAN, "evento", TVozuTipoEvento::teCancelamento, "/svcan/BPeRecepcaoEvento.asmx"},
      {TVozuTipoEmissao::teSVCRS, "evento", TVozuTipoEvento::teExcessoBagagem, "/svcrs/BPeRecepcaoEvento.asmx"},
      {TVozuTipoEmissao::teNormal, "evento", TVozuTipoEvento::teNaoEmbarque, "/ws/BPeRecepcaoEvento.asmx"},
      {TVozuTipoEmissao::teNormal, "evento", TVozuTipoEvento::teCCe, "/an/BPeRecepcaoEvento.asmx"},
      {TVozuTipoEmissao::teSVCAN, "evento", TVozuTipoEvento::teCCe, "/an/BPeRecepcaoEvento.asmx"},
  };
  Novo(cChave);
  ws.Consulta->SetBPeChave(cChave);
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.chamada) + " " + c.caminho);
    bpe.ConfiguracoesBPe().Geral().SetFormaEmissao(c.forma);
    const std::string chamada = c.chamada;
    std::string url;
    if (chamada == "recepcao") {
      // DefinirURL resolves the address without sending anything, so the form can be changed from
      // row to row on one set of objects.
      ws.Enviar->DefinirURL();
      url = ws.Enviar->URL;
    } else if (chamada == "consulta") {
      ws.Consulta->DefinirURL();
      url = ws.Consulta->URL;
    } else {
      // The address depends on the event type, so the event of the previous row must not stay in
      // the list.
      eventos.Evento.Clear();
      Evento(cChave, c.evento);
      ws.EnvEvento->DefinirURL();
      url = ws.EnvEvento->URL;
    }
    EXPECT_EQ(url, base + c.caminho);
  }
}

TEST_F(ArquivosBPe, TicketAuthorisedThroughTheContingencySection) {
  bpe.ConfiguracoesBPe().Geral().SetFormaEmissao(TVozuTipoEmissao::teSVCAN);
  TBilheteTeste& b = Novo(cChave);
  ASSERT_TRUE(ws.Enviar->Executar()) << ws.Enviar->Msg;
  // After authorisation the ticket's XML is the processed document, with the ticket and its
  // protocol under a new root.
  EXPECT_EQ(b.xml.find("<bpeProc"), 0u);
  const auto pedidos = Pedidos("bperecepcao");
  ASSERT_EQ(pedidos.size(), 1u);
  // Checks the path the server really received, where the previous test checks the resolved
  // address.
  EXPECT_EQ(pedidos[0].value("caminho", ""), "/svcan/BPeRecepcao.asmx");
}

TEST_F(ArquivosBPe, EventWithSavingOffFillsTheXmlButWritesNoFile) {
  Autorizar(cChave);
  bpe.ConfiguracoesBPe().Arquivos().SetSalvarEvento(false);
  // Clears the folder so that any file found at the end must come from the event sent below.
  std::filesystem::remove_all(pasta.Path("eventos"));
  Evento(cChave, TVozuTipoEvento::teCancelamento);
  ASSERT_TRUE(ws.EnvEvento->Executar()) << ws.EnvEvento->Msg;
  const auto& ret = eventos.Evento.Items(0)->RetInfEvento;
  EXPECT_EQ(ret.cStat, 135);
  EXPECT_TRUE(ret.NomeArquivo.empty()) << ret.NomeArquivo;
  // The processed event is built in memory even though saving is off, so a caller can still store
  // it itself.
  EXPECT_EQ(ret.XML.rfind("<procEventoBPe versao=\"1.00\" xmlns=\"http://www.portalfiscal.inf.br/bpe\">", 0), 0u);
  EXPECT_NE(ret.XML.find("<retEventoBPe versao=\"1.00\">"), std::string::npos);
  EXPECT_TRUE(Arquivos(pasta.Path("eventos")).empty());
  EXPECT_TRUE(Arquivos(pasta.Path("salvar")).empty());
}

TEST_F(ArquivosBPe, MetropolitanTicketIsSentToItsOwnServiceAndProcessed) {
  // With this model the look-up uses the section BPeTM_SP_H, which leads through Usar to the
  // addresses of BPe_SP_H.
  bpe.ConfiguracoesBPe().Geral().SetModeloDF(TModeloBPe::moBPeTM);
  auto b = std::make_unique<TBilheteTeste>();
  b->modelo.infBPe.versao = 1.0;
  b->modelo.infBPe.Id = "BPe" + cChave;
  b->modelo.ide.tpBPe = TTipoBPe::tbBPeTM;
  b->modelo.ide.cUF = 35;
  b->modelo.ide.tpAmb = TVozuTipoAmbiente::taHomologacao;
  // Signed under the root name BPeTM. Novo cannot be used because it signs a BPe root and leaves
  // tpBPe unset.
  b->xml = bpe.SSL().Assinar(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><BPeTM xmlns=\"http://www.portalfiscal.inf.br/bpe\">"
      "<infBPe versao=\"1.00\" Id=\"BPe" + cChave + "\"><ide><cUF>35</cUF><tpAmb>2</tpAmb><mod>63</mod>"
      "<tpBPe>3</tpBPe></ide><emit><CNPJ>12345678000195</CNPJ></emit></infBPe></BPeTM>",
      "BPeTM", "infBPe");
  b->modelo.signature.DigestValue = Digest(b->xml);
  // Taken before the move; the object stays where it is when its pointer passes to the list, so
  // the reference remains valid.
  TBilheteTeste& tm = *b;
  bilhetes.itens.push_back(std::move(b));
  ASSERT_TRUE(ws.Enviar->Executar()) << ws.Enviar->Msg;
  EXPECT_EQ(ws.Enviar->cStat, 100);
  EXPECT_EQ(ws.Enviar->SoapAction, "http://www.portalfiscal.inf.br/bpe/wsdl/BPeRecepcaoTM");
  // The signed text began with an XML declaration, and the text sent begins at the root element.
  EXPECT_EQ(ws.Enviar->XMLEnviado.rfind("<BPeTM xmlns=\"http://www.portalfiscal.inf.br/bpe\">", 0), 0u);
  EXPECT_EQ(tm.xml.find("<bpeTMProc"), 0u) << tm.xml.substr(0, 200);
  EXPECT_NE(tm.xml.find("<protBPe"), std::string::npos);
  EXPECT_EQ(tm.modelo.procBPe.nProt, ws.Enviar->Protocolo);
  const auto pedidos = Pedidos("bperecepcaotm");
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].value("namespace", ""), "http://www.portalfiscal.inf.br/bpe/wsdl/BPeRecepcaoTM");
  // The server checks the signature itself; its error text is printed when the check fails.
  EXPECT_TRUE(pedidos[0].value("assinado", false)) << pedidos[0].value("erro_assinatura", "");
  // What the server unpacked must equal the text sent, which covers compression and Base64 in both
  // directions.
  EXPECT_EQ(pedidos[0].value("documento", ""), ws.Enviar->XMLEnviado);
  // The ordinary reception service must not have been called as well.
  EXPECT_TRUE(Pedidos("bperecepcao").empty());
}

}  // namespace
}  // namespace vero::documents::bpe
