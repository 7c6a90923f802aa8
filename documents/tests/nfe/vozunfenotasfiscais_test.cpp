// The note list: loading from text and files, names and folders of the
// saved notes, signing (an NFC-e keeps one text with its QR-code group),
// schema and signature checks, and the print and mail operations through
// a fake report and a fake mail component.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "documents/core/dfe/MailDFe.h"
#include "documents/core/dfe/ProcDFe.h"
#include "documents/nfe/VozuDFeDANFeReport.h"
#include "documents/nfe/VozuNFe.h"
#include "documents/nfe/VozuNFeNotasFiscais.h"
#include "documents/tests/nfe/NotaDeTeste.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfe::testes {
namespace {

class DANFEFalso : public TVozuDFeDANFeReport {
 public:
  explicit DANFEFalso(std::string AClasse, std::string APDF = "") : fClasse(std::move(AClasse)) {
    SetArquivoPDF(APDF);
  }
  std::string ClassName() const override { return fClasse; }
  void ImprimirDANFE(const TNFe* ANFe) override { impressas.push_back(ANFe); }
  void ImprimirDANFEPDF(const TNFe* ANFe) override {
    pdfs.push_back(ANFe);
    indices.push_back(IndiceImpressao);
  }
  std::vector<const TNFe*> impressas, pdfs;
  std::vector<int> indices;

 private:
  std::string fClasse;
};

class MailFalso : public TMailDFe {
 public:
  void Clear() override {}
  void AddTo(const std::string& A, const std::string&) override { para = A; }
  void SetSubject(const std::string& A) override { assunto = A; }
  void SetMessageText(const std::string&) override {}
  void SetPlainText(const std::string&) override {}
  void ClearAttachmentList() override {}
  void AddAttachment(std::istream& AStream, const std::string& ANome, int) override {
    anexo = ANome;
    conteudo.assign(std::istreambuf_iterator<char>(AStream), {});
  }
  void AddAttachmentFile(const std::string& AArquivo, const std::string&, int) override {
    arquivos.push_back(AArquivo);
  }
  void AddCC(const std::string&, const std::string&) override {}
  void AddBCC(const std::string&) override {}
  void AddReplyTo(const std::string&, const std::string&) override {}
  void Send() override { ++enviados; }
  std::string para, assunto, anexo, conteudo;
  std::vector<std::string> arquivos;
  int enviados = 0;
};

class Notas : public ::testing::Test {
 protected:
  void SetUp() override {
    fFuso.Assign(vero::foundation::ConfigTimeZone());
    auto& conf = nfe.Configuracoes();
    conf.Geral().SetSSLLib(TSSLLib::libOpenSSL);
    conf.Certificados().SetArquivoPFX(vero::testsupport::CertificadoClienteSefaz());
    conf.Certificados().SetSenha(vero::testsupport::cSenhaClienteSefaz);
    conf.WebServices().SetUF("SP");
    conf.WebServices().SetAmbiente(VozuDFeConversao::TVozuTipoAmbiente::taHomologacao);
    conf.Arquivos().SetIniServicos(pasta.Path("nenhum.ini"));
    conf.Arquivos().SetPathSchemas(vero::testsupport::PastaSchemasNFe());
    conf.Arquivos().SetPathSalvar(pasta.Path("salvos"));
  }
  void TearDown() override { vero::foundation::ConfigTimeZone().Assign(fFuso); }

  NotaFiscal& NovaNota(int AModelo = 55, int ANumero = 1234) {
    NotaFiscal& nota = nfe.NotasFiscais().Add();
    TNFe& n = nota.NFe();
    PreencherNota(n, AModelo, 4.00);
    n.ide.nNF = ANumero;
    n.ide.tpAmb = VozuDFeConversao::TVozuTipoAmbiente::taHomologacao;
    n.emit.CNPJCPF = vero::testsupport::cCNPJClienteSefaz;
    if (AModelo == 55) n.dest.CNPJCPF = "11222333000181";
    return nota;
  }

  template <class F>
  static std::string Erro(F&& AAcao) {
    try {
      AAcao();
    } catch (const std::exception& e) {
      return e.what();
    }
    return "(no error)";
  }

  TVozuNFe nfe;
  vero::testsupport::TToolSandbox pasta{"vero-nfe-notas"};

 private:
  vero::foundation::TTimeZoneConf fFuso;
};

TEST_F(Notas, NewNoteDefaultsComeFromTheConfiguration) {
  nfe.Configuracoes().Geral().SetModeloDF(TvknModeloDF::moNFCe);
  NotaFiscal& nota = nfe.NotasFiscais().Add();
  const TNFe& n = nota.NFe();
  EXPECT_EQ(n.ide.mod, 65);
  EXPECT_EQ(n.infNFe.versao, 4.00);
  EXPECT_EQ(n.ide.tpAmb, VozuDFeConversao::TVozuTipoAmbiente::taHomologacao);
  EXPECT_EQ(n.ide.tpNF, TTipoNFe::tnSaida);
  EXPECT_EQ(n.ide.verProc, "VozuNFe");
  EXPECT_EQ(n.emit.enderEmit.xPais, "BRASIL");
  EXPECT_EQ(n.emit.enderEmit.cPais, 1058);
  EXPECT_EQ(n.emit.enderEmit.nro, "SEM NUMERO");
  EXPECT_EQ(n.dest.enderDest.cPais, 1058);
}

TEST_F(Notas, OwnerMustBeTheNFeComponent) {
  vero::rtl::TComponent outro;
  EXPECT_EQ(Erro([&] { TNotasFiscais lista(&outro); }), "AOwner deve ser do tipo TVozuNFe");
}

TEST_F(Notas, SignedNoteVerifiesAndATamperedOneDoesNot) {
  std::string erros;
  EXPECT_FALSE(nfe.NotasFiscais().ValidarAssinatura(erros));
  EXPECT_EQ(erros, "Nenhuma NFe carregada");

  NotaFiscal& nota = NovaNota();
  nota.Assinar();
  EXPECT_EQ(nota.XMLAssinado(), nota.XMLOriginal());
  EXPECT_FALSE(nota.NFe().Signature.DigestValue.empty());
  EXPECT_EQ(nota.NFe().Signature.URI, "#NFe" + nota.NumID());
  EXPECT_NO_THROW(nota.Validar());
  EXPECT_TRUE(nfe.NotasFiscais().ValidarAssinatura(erros)) << erros;
  pasta.Write("nota.xml", nota.XMLAssinado());
  EXPECT_EQ(pasta.Run("xmlsec1 --verify --insecure --id-attr:Id infNFe nota.xml 2>&1").exitCode, 0);

  nota.SetXMLOriginal(vero::rtl::StringReplace(nota.XMLOriginal(), "<nNF>1234</nNF>", "<nNF>1235</nNF>",
                                                vero::rtl::rfReplaceAll));
  EXPECT_FALSE(nfe.NotasFiscais().ValidarAssinatura(erros));
  EXPECT_EQ(erros.rfind("Falha na validação da assinatura da nota: 1234\r\n", 0), 0u) << erros;
  EXPECT_EQ(erros.substr(erros.size() - 2), "\r\n");
}

TEST_F(Notas, SchemaFailureNamesTheNoteAndShowsTheErrorWhenAsked) {
  NotaFiscal& nota = NovaNota();
  nota.NFe().ide.natOp = "";
  nota.GerarXML();
  nota.SetXMLOriginal(vero::rtl::StringReplace(nota.XMLOriginal(), "<natOp></natOp>", "", vero::rtl::rfReplaceAll));
  nfe.Configuracoes().Geral().SetExibirErroSchema(false);
  EXPECT_EQ(Erro([&] { nota.Validar(); }), "Falha na validação dos dados da nota: 1234\r\n" + nota.Alertas());
  nfe.Configuracoes().Geral().SetExibirErroSchema(true);
  const std::string completo = Erro([&] { nota.Validar(); });
  EXPECT_EQ(completo, nota.ErroValidacaoCompleto());
  EXPECT_GT(completo.size(), nota.ErroValidacao().size() + 2);

  NotaFiscal& vazia = nfe.NotasFiscais().Add();
  vazia.SetXMLOriginal("<nada/>");
  EXPECT_NE(Erro([&] { vazia.Validar(); }).find("NFe não encontrada no XML"), std::string::npos);
}

TEST_F(Notas, SignedNFCeKeepsOneTextWithItsQRCodeOutsideTheSignature) {
  auto& geral = nfe.Configuracoes().Geral();
  geral.SetModeloDF(TvknModeloDF::moNFCe);
  geral.SetCSC("0123456789ABCDEF0123456789ABCDEF0123");
  geral.SetIdCSC("1");
  NotaFiscal& nota = NovaNota(65);
  nota.Assinar();
  EXPECT_EQ(nota.XMLAssinado(), nota.XMLOriginal());
  const std::string& xml = nota.XMLOriginal();
  ASSERT_NE(xml.find("<infNFeSupl><qrCode>"), std::string::npos) << xml;
  EXPECT_LT(xml.find("</infNFe>"), xml.find("<infNFeSupl>"));
  EXPECT_LT(xml.find("</infNFeSupl>"), xml.find("<Signature"));
  EXPECT_EQ(nota.NFe().infNFeSupl.qrCode, nfe.ObterURLQRCode(nota.NFe()));
  EXPECT_NE(TextoEntre(xml, "<qrCode>", "</qrCode>").find(nota.NumID()), std::string::npos) << xml;
  EXPECT_FALSE(nota.NFe().infNFeSupl.urlChave.empty());
  EXPECT_NO_THROW(nota.Validar());
  pasta.Write("nfce.xml", xml);
  const auto r = pasta.Run("xmlsec1 --verify --insecure --id-attr:Id infNFe nfce.xml 2>&1");
  EXPECT_EQ(r.exitCode, 0) << r.output;
}

TEST_F(Notas, LoadsOneEntryPerDocument) {
  NotaFiscal& a = NovaNota(55, 1);
  a.Assinar();
  const std::string assinada = a.XMLAssinado();
  const std::string proc = "<nfeProc versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\">" +
                           vero::foundation::RemoverDeclaracaoXML(assinada) +
                           "<protNFe versao=\"4.00\"><infProt><chNFe>" + a.NumID() +
                           "</chNFe><nProt>135000000000001</nProt><cStat>100</cStat></infProt></protNFe></nfeProc>";
  TNotasFiscais& lista = nfe.NotasFiscais();
  lista.Clear();

  EXPECT_TRUE(lista.LoadFromString(proc + "\n" + proc));
  ASSERT_EQ(lista.Count(), 2);
  EXPECT_EQ(lista.Items(1).NumID(), lista.Items(0).NumID());
  EXPECT_EQ(lista.Items(0).NFe().procNFe.nProt, "135000000000001");
  EXPECT_EQ(lista.Items(0).cStat(), 100);
  EXPECT_TRUE(lista.Items(0).Confirmada());

  lista.Clear();
  EXPECT_TRUE(lista.LoadFromString(assinada));
  ASSERT_EQ(lista.Count(), 1);
  EXPECT_FALSE(lista.Items(0).XMLAssinado().empty());
  EXPECT_EQ(lista.Items(0).NFe().ide.nNF, 1);

  // Nothing to load: still true while the list holds notes.
  EXPECT_TRUE(lista.LoadFromString("<outro/>"));
  EXPECT_EQ(lista.Count(), 1);
  lista.Clear();
  EXPECT_FALSE(lista.LoadFromString("<outro/>"));

  // A file without declaration is taken as UTF-8; only its notes get its
  // name.
  EXPECT_TRUE(lista.LoadFromString(assinada));
  const std::string arquivo = pasta.Write("lida.xml", vero::foundation::RemoverDeclaracaoXML(assinada));
  EXPECT_TRUE(lista.LoadFromFile(arquivo));
  ASSERT_EQ(lista.Count(), 2);
  EXPECT_TRUE(lista.Items(0).NomeArq().empty());
  EXPECT_EQ(lista.Items(1).NomeArq(), arquivo);
}

TEST_F(Notas, FileNamesAndFolders) {
  NotaFiscal& nota = NovaNota();
  EXPECT_EQ(Erro([&] { nota.CalcularNomeArquivo(); }), "ID Inválido. Impossível Salvar XML");
  nota.GerarXML();
  const std::string nome = nota.NumID() + "-nfe.xml";
  EXPECT_EQ(nota.CalcularNomeArquivo(), nome);
  EXPECT_EQ(nota.CalcularNomeArquivoCompleto("/tmp/x/nota.xml", pasta.Path("outra")), "/tmp/x/nota.xml");
  EXPECT_EQ(nota.CalcularNomeArquivoCompleto("nota.xml", pasta.Path("outra")), pasta.Path("outra") + "/nota.xml");
  EXPECT_EQ(nota.CalcularNomeArquivoCompleto(), nota.CalcularPathArquivo() + nome);
  EXPECT_EQ(nota.CalcularPathArquivo().back(), '/');

  ASSERT_TRUE(nfe.NotasFiscais().GravarXML(pasta.Path("gravadas") + "/"));
  EXPECT_EQ(nota.NomeArq(), pasta.Path("gravadas") + "/" + nome);
  EXPECT_EQ(vero::testsupport::ReadWholeFile(nota.NomeArq()), nota.XMLOriginal());

  NovaNota(55, 99);
  ASSERT_TRUE(nfe.NotasFiscais().GravarTXT(pasta.Path("notas.txt")));
  // The count line, then each note's records; the new note has no XML yet,
  // so it gives no lines.
  const std::string txt = vero::testsupport::ReadWholeFile(pasta.Path("notas.txt"));
  EXPECT_TRUE(txt.starts_with("NOTA FISCAL|2\r\nA|4.00|" + nota.NFe().infNFe.Id + "|\r\nB|35|")) << txt;
  EXPECT_EQ(txt, "NOTA FISCAL|2\r\n" + nota.GerarTXT() + "\r\n");
  EXPECT_EQ(txt.find("\nA|", txt.find("\nA|") + 1), std::string::npos) << txt;
  nfe.NotasFiscais().Clear();
  EXPECT_FALSE(nfe.NotasFiscais().GravarTXT(pasta.Path("vazio.txt")));
  EXPECT_FALSE(std::filesystem::exists(pasta.Path("vazio.txt")));
}

TEST_F(Notas, PrintingGoesThroughTheLinkedReport) {
  NotaFiscal& nfe55 = NovaNota(55, 1);
  NotaFiscal& nfce = NovaNota(65, 2);
  EXPECT_EQ(Erro([&] { nfe55.Imprimir(); }), "Componente DANFe não associado.");
  EXPECT_EQ(Erro([&] { nfce.ImprimirPDF(); }), "Componente DANFCe não associado.");
  EXPECT_EQ(Erro([&] { nfe.NotasFiscais().Imprimir(); }), "Componente DANFE não associado.");
  EXPECT_EQ(Erro([&] { nfe.NotasFiscais().ImprimirPDF(); }), "Componente DANFE não associado.");

  struct Caso {
    const char* classe;
    int indiceDaSegunda;
  };
  for (const Caso c : {Caso{"TVozuNFeDANFEFR", 1}, Caso{"TVozuNFeDANFCEFR", 1}, Caso{"TVozuNFeDANFeRL", 2}}) {
    DANFEFalso danfe(c.classe);
    nfe.SetDANFE(&danfe);
    nfce.ImprimirPDF();
    nfe55.Imprimir();
    nfe.NotasFiscais().ImprimirPDF();
    EXPECT_EQ(danfe.indices.front(), c.indiceDaSegunda) << c.classe;
    EXPECT_EQ(danfe.pdfs, (std::vector<const TNFe*>{&nfce.NFe(), nullptr}));
    EXPECT_EQ(danfe.impressas, (std::vector<const TNFe*>{&nfe55.NFe()}));
    nfe.SetDANFE(nullptr);
  }
}

TEST_F(Notas, MailCarriesTheXMLAndThePDFWhichGoesUnlessKept) {
  NotaFiscal& nota = NovaNota();
  nota.GerarXML();
  EXPECT_EQ(Erro([&] { nota.EnviarEmail("a@b.c", "NF-e", nullptr, true); }), "Componente VozuMail não associado");

  for (const bool manter : {true, false}) {
    MailFalso mail;
    nfe.SetMAIL(&mail);
    const std::string pdf = pasta.Write("danfe.pdf", "%PDF-1.4");
    DANFEFalso danfe("TVozuNFeDANFeRL", pdf);
    nfe.SetDANFE(&danfe);
    nota.EnviarEmail("cliente@exemplo.com.br", "Sua nota", nullptr, true, nullptr, nullptr, nullptr, manter);
    EXPECT_EQ(mail.enviados, 1);
    EXPECT_EQ(mail.para, "cliente@exemplo.com.br");
    EXPECT_EQ(mail.assunto, "Sua nota");
    EXPECT_EQ(mail.anexo, nota.NumID() + "-nfe.xml");
    EXPECT_EQ(mail.conteudo, nota.XMLOriginal());
    EXPECT_EQ(mail.arquivos, std::vector<std::string>{pdf});
    EXPECT_EQ(danfe.pdfs, std::vector<const TNFe*>{&nota.NFe()});
    EXPECT_EQ(std::filesystem::exists(pdf), manter);
    nfe.SetDANFE(nullptr);
    nfe.SetMAIL(nullptr);
  }
}

}  // namespace
}  // namespace vero::documents::nfe::testes
