// The manifest list: splitting a text of several manifests, file names and
// folders, signing (judged by xmlsec1 and xmllint) with its QR code and the
// saving rules, validation failures of the modal and of the manifest, and
// the component's sending and printing over the list.

#include <gtest/gtest.h>

#include "documents/mdfe/VozuMDFeDAMDFeClass.h"
#include "documents/mdfe/VozuMDFeManifestos.h"
#include "documents/tests/mdfe/ComponenteMDFeTeste.h"
#include <fstream>
#include <sstream>

#include "documents/core/dfe/MailDFe.h"
#include "foundation/runtime/FileUtils.h"

namespace vero::documents::mdfe {
namespace {

using testes::ComponenteMDFe;
using testes::Erro;
using testes::kPL300a;

// Manifests issued by the test certificate's company.
class ManifestosAssinados : public ComponenteMDFe {
 protected:
  void SetUp() override {
    ComponenteMDFe::SetUp();
    UsarCertificado(vero::testsupport::CertificadoClienteSefaz(), vero::testsupport::cSenhaClienteSefaz);
    mdfe.Configuracoes().Arquivos().SetSalvar(false);
  }
  TManifesto& Novo(int ANumero = 123) {
    TManifesto& m = mdfe.Manifestos().Add();
    testes::Preencher(m.MDFe());
    m.MDFe().emit.CNPJCPF = vero::testsupport::cCNPJClienteSefaz;
    m.MDFe().ide.nMDF = ANumero;
    return m;
  }
  testes::FusoDoEstado fuso;
};

class DAMDFEQueAnota : public TVozuMDFeDAMDFeClass {
 public:
  void ImprimirDAMDFe(const TMDFe* AMDFe) override { impressos.push_back(AMDFe ? AMDFe->ide.nMDF : -1); }
  std::vector<int> impressos;
};

TEST_F(ManifestosAssinados, TextoDeVariosManifestosViraUmPorManifesto) {
  std::string nus, processados;
  for (int n : {1, 2, 3}) {
    TManifesto& m = Novo(n);
    nus += m.GerarXML();
    m.MDFe().procMDFe.nProt = "93524000000000" + std::to_string(n);
    m.MDFe().procMDFe.cStat = 100;
    if (n < 3) processados += m.GerarXML() + "\r\n";
  }
  std::vector<std::string> chaves;
  for (int i = 0; i < 3; ++i) chaves.push_back(mdfe.Manifestos().Items(i).NumID());
  mdfe.Manifestos().Clear();

  ASSERT_TRUE(mdfe.Manifestos().LoadFromString(processados));
  ASSERT_EQ(mdfe.Manifestos().Count(), 2);
  EXPECT_EQ(mdfe.Manifestos().Items(1).NumID(), chaves[1]);
  EXPECT_EQ(mdfe.Manifestos().Items(1).MDFe().procMDFe.nProt, "935240000000002");
  mdfe.Manifestos().Clear();

  const std::string arquivo = pasta.Write("tres.xml", "\xEF\xBB\xBF" + nus);
  ASSERT_TRUE(mdfe.Manifestos().LoadFromFile(arquivo));
  ASSERT_EQ(mdfe.Manifestos().Count(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(mdfe.Manifestos().Items(i).NumID(), chaves[i]);
    EXPECT_EQ(mdfe.Manifestos().Items(i).NomeArq(), arquivo);
  }
  mdfe.Manifestos().Clear();
  EXPECT_FALSE(mdfe.Manifestos().LoadFromString("<outro>sem manifesto</outro>"));
}

TEST_F(ManifestosAssinados, NomesEPastasDosArquivos) {
  TManifesto& m = Novo();
  EXPECT_EQ(Erro([&] { m.CalcularNomeArquivo(); }), "ID Inválido. Impossível Salvar XML");
  m.GerarXML();
  EXPECT_EQ(m.CalcularNomeArquivo(), m.NumID() + "-mdfe.xml");
  EXPECT_EQ(m.NumID().size(), 44u);
  EXPECT_EQ(m.CalcularNomeArquivoCompleto("x.xml", "/tmp/pasta"), "/tmp/pasta/x.xml");
  EXPECT_EQ(m.CalcularNomeArquivoCompleto("/outra/x.xml", "/tmp/pasta"), "/outra/x.xml");
  EXPECT_EQ(m.CalcularNomeArquivoCompleto().rfind(pasta.Path("salvos"), 0), 0u);

  // A full path gives every manifest the same name, the later overwriting.
  TManifesto& segundo = Novo(124);
  const std::string destino = pasta.Path("um.xml");
  ASSERT_TRUE(mdfe.Manifestos().GravarXML(destino));
  EXPECT_EQ(m.NomeArq(), destino);
  EXPECT_EQ(segundo.NomeArq(), destino);
  EXPECT_NE(pasta.Read("um.xml").find("<nMDF>124</nMDF>"), std::string::npos);
}

TEST_F(ManifestosAssinados, AssinadoComQRCodeValidoEVerificado) {
  TManifesto& m = Novo();
  m.Assinar();
  EXPECT_EQ(m.XMLAssinado(), m.XMLOriginal());
  const std::string xml = m.XMLAssinado();
  EXPECT_NE(xml.find("<qrCodMDFe><![CDATA[http://127.0.0.1/mdfe/qrCode?chMDFe=" + m.NumID() + "&tpAmb=2]]>"),
            std::string::npos)
      << xml;
  EXPECT_EQ(m.MDFe().infMDFeSupl.qrCodMDFe, "http://127.0.0.1/mdfe/qrCode?chMDFe=" + m.NumID() + "&tpAmb=2");
  EXPECT_FALSE(m.MDFe().signature.DigestValue.empty());
  EXPECT_NO_THROW(m.Validar());
  EXPECT_EQ(Xmllint(xml, kPL300a + "mdfe_v3.00.xsd"), "");
  EXPECT_EQ(Xmlsec(xml, "infMDFe"), "");
}

TEST_F(ManifestosAssinados, AssinarSalvaConformeAsOpcoes) {
  TArquivosConfMDFe& a = mdfe.Configuracoes().Arquivos();
  const struct {
    bool salvar, apenasProcessados, salvo;
  } casos[] = {{true, false, true}, {true, true, false}, {false, false, false}};
  for (const auto& c : casos) {
    a.SetSalvar(c.salvar);
    a.SetSalvarApenasMDFeProcessados(c.apenasProcessados);
    mdfe.Manifestos().Clear();
    TManifesto& m = Novo();
    m.GerarXML();
    const std::string arquivo = m.CalcularNomeArquivoCompleto();
    vero::rtl::DeleteFile(arquivo);
    m.Assinar();
    EXPECT_EQ(vero::rtl::FileExists(arquivo), c.salvo) << c.salvar << c.apenasProcessados;
    if (c.salvo) {
      EXPECT_EQ(Xmlsec(vero::testsupport::ReadWholeFile(arquivo), "infMDFe"), "");
    }
  }
}

TEST_F(ManifestosAssinados, FalhasDeValidacaoDoModalEDosDados) {
  TManifesto& modal = Novo(321);
  modal.MDFe().rodo.veicTracao.placa = "placa!";
  modal.Assinar();
  const std::string erroModal = Erro([&] { modal.Validar(); });
  EXPECT_EQ(erroModal.rfind("Falha na validação do Modal do Manifesto: 321\r\n", 0), 0u) << erroModal;
  EXPECT_EQ(modal.ErroValidacaoCompleto(), erroModal);
  EXPECT_EQ(modal.ErroValidacaoCompleto().rfind(modal.ErroValidacao() + "\r\n", 0), 0u);
  EXPECT_NE(modal.ErroValidacaoCompleto().find("placa"), std::string::npos) << modal.ErroValidacaoCompleto();

  TManifesto& dados = Novo(322);
  dados.MDFe().emit.xNome = "";
  dados.Assinar();
  mdfe.Configuracoes().Geral().SetExibirErroSchema(false);
  const std::string erroDados = Erro([&] { dados.Validar(); });
  EXPECT_EQ(erroDados.rfind("Falha na validação dos dados do Manifesto: 322\r\n", 0), 0u) << erroDados;
  EXPECT_EQ(erroDados, dados.ErroValidacao());
  EXPECT_NE(dados.ErroValidacaoCompleto().size(), dados.ErroValidacao().size());

}

// The authorities hand out authorised manifests whose modal group declares
// the namespace again on its own start tag. Such a document, made from the
// published road sample signed here, is the same document for xmlsec1 and
// xmllint, and for the validation.
TEST_F(ManifestosAssinados, ManifestoRodoviarioComNamespaceNoModalValida) {
  const std::string amostra = std::string(VERO_TESTDATA_DIR) +
                              "/dfe-samples/akretion+nfelib/nfelib/mdfe/samples/v3_0/"
                              "41190876676436000167580010000500001000437558-mdfe.xml";
  ASSERT_TRUE(mdfe.Manifestos().LoadFromFile(amostra, false));
  TManifesto& m = mdfe.Manifestos().Items(0);
  // Issued in the State and by the taxpayer the fixture signs for.
  m.MDFe().ide.cUF = 35;
  m.MDFe().emit.CNPJCPF = vero::testsupport::cCNPJClienteSefaz;
  m.Assinar();
  std::string xml = m.XMLAssinado();
  const size_t p = xml.find("<rodo>");
  ASSERT_NE(p, std::string::npos) << xml;
  xml.replace(p, 6, "<rodo xmlns=\"http://www.portalfiscal.inf.br/mdfe\">");
  const std::string arquivo = pasta.Write("autorizado-mdfe.xml", xml);

  EXPECT_EQ(Xmlsec(xml, "infMDFe"), "");
  EXPECT_EQ(Xmllint(xml, kPL300a + "mdfe_v3.00.xsd"), "");
  const auto modal = testes::ValidarModal(pasta, xml, kPL300a + "mdfeModalRodoviario_v3.00.xsd");
  EXPECT_EQ(modal.exitCode, 0) << modal.output;

  mdfe.Manifestos().Clear();
  ASSERT_TRUE(mdfe.Manifestos().LoadFromFile(arquivo, false));
  EXPECT_EQ(mdfe.IdentificarSchemaModal(mdfe.Manifestos().Items(0).XMLOriginal()),
            TSchemaMDFe::schmdfeModalRodoviario);
  EXPECT_NO_THROW(mdfe.Manifestos().Validar()) << mdfe.Manifestos().Items(0).ErroValidacaoCompleto();

  // The same group with a field the layout refuses still fails, by the
  // modal's own schema.
  std::string errado = xml;
  const size_t placa = errado.find("<placa>");
  ASSERT_NE(placa, std::string::npos);
  errado.insert(placa + 7, "!");
  mdfe.Manifestos().Clear();
  ASSERT_TRUE(mdfe.Manifestos().LoadFromString(errado, false));
  const std::string erro = Erro([&] { mdfe.Manifestos().Validar(); });
  EXPECT_EQ(erro.rfind("Falha na validação do Modal do Manifesto: 50000\r\n", 0), 0u) << erro;
  EXPECT_NE(erro.find("placa"), std::string::npos) << erro;
}

// A manifest no schema fits is refused with what is missing and the file it
// came from, whether or not the schema messages are shown.
TEST_F(ManifestosAssinados, ManifestoSemSchemaDizOQueFaltaEOArquivo) {
  const struct {
    const char* xml;
    const char* motivo;
  } casos[] = {
      {"<MDFe><infMDFe Id=\"MDFe35190806157250000116580010000003231000003230\" versao=\"3.00\"><ide><nMDF>323</nMDF></ide><infModal versaoModal=\"3.00\"><outro/>"
       "</infModal></infMDFe></MDFe>",
       "Modal do MDF-e sem schema: <outro> (esperado rodo, aereo, aquav ou ferrov)"},
      {"<MDFe><infMDFe Id=\"MDFe35190806157250000116580010000003231000003230\" versao=\"3.00\"><ide><nMDF>323</nMDF></ide><infModal versaoModal=\"3.00\"/>"
       "</infMDFe></MDFe>",
       "Modal do MDF-e sem schema: nenhum grupo em infModal (esperado rodo, aereo, aquav ou ferrov)"},
      {"<MDFe><infMDFe Id=\"MDFe35190806157250000116580010000003231000003230\" versao=\"3.00\"><ide><nMDF>323</nMDF></ide></infMDFe></MDFe>",
       "Grupo infModal não encontrado no MDF-e"},
      {"<MDFe><infMDFe Id=\"MDFe35190806157250000116580010000003231000003230\" versao=\"4.00\"><ide><nMDF>323</nMDF></ide><infModal versaoModal=\"4.00\"><rodo/>"
       "</infModal></infMDFe></MDFe>",
       "Versão 4.00 do leiaute do MDF-e sem schema (esperada 1.00 ou 3.00)"},
  };
  for (bool exibir : {true, false}) {
    mdfe.Configuracoes().Geral().SetExibirErroSchema(exibir);
    for (const auto& c : casos) {
      const std::string arquivo = pasta.Write("sem-schema-mdfe.xml", c.xml);
      mdfe.Manifestos().Clear();
      ASSERT_TRUE(mdfe.Manifestos().LoadFromFile(arquivo, false)) << c.xml;
      const std::string erro = Erro([&] { mdfe.Manifestos().Validar(); });
      EXPECT_EQ(erro, std::string("Falha na validação do Modal do Manifesto: 323\r\n") + c.motivo + " (arquivo " +
                          arquivo + ")")
          << c.xml;
      EXPECT_EQ(mdfe.Manifestos().Items(0).ErroValidacao(), erro);
      EXPECT_EQ(erro.find(".xsd"), std::string::npos) << erro;
    }
  }
  // Given as text, the manifest has no file to name.
  mdfe.Manifestos().Clear();
  ASSERT_TRUE(mdfe.Manifestos().LoadFromString(casos[0].xml, false));
  const std::string erro = Erro([&] { mdfe.Manifestos().Validar(); });
  EXPECT_NE(erro.find("(XML informado)"), std::string::npos) << erro;
}

TEST_F(ManifestosAssinados, EnviarAssinaValidaEImprimeOsConfirmados) {
  DAMDFEQueAnota rel;
  TManifesto& m = Novo(55);
  servicos->aoEnviar = [&] { m.MDFe().procMDFe.cStat = 100; };
  EXPECT_TRUE(mdfe.Enviar(7, true, true));
  EXPECT_EQ(servicos->chamadas, (std::vector<std::string>{"LimparEnvio", "Envia 7 sincrono"}));
  EXPECT_EQ(Xmlsec(m.XMLAssinado(), "infMDFe"), "");

  // Not linked: nothing printed, nothing raised.
  EXPECT_TRUE(mdfe.Enviar(8, true, true));
  mdfe.SetDAMDFE(&rel);
  EXPECT_TRUE(mdfe.Enviar(9, false, true));
  EXPECT_TRUE(rel.impressos.empty());
  EXPECT_TRUE(mdfe.Enviar(10, true, true));
  EXPECT_EQ(rel.impressos, std::vector<int>{55});
  servicos->aoEnviar = [&] { m.MDFe().procMDFe.cStat = 204; };
  EXPECT_TRUE(mdfe.Enviar(11, true, true));
  EXPECT_EQ(rel.impressos, std::vector<int>{55});
}

TEST_F(ComponenteMDFe, ListaExigeOComponenteDoMDFe) {
  vero::rtl::TComponent outro;
  EXPECT_EQ(Erro([&] { TManifestos l(&outro); }), "AOwner deve ser do tipo TVozuMDFe");
  EXPECT_EQ(Erro([&] { mdfe.Manifestos().Imprimir(); }), "Componente DAMDFE não associado.");
  EXPECT_EQ(mdfe.Manifestos().GerarIni(), "");
  TManifesto& m = mdfe.Manifestos().Add();
  EXPECT_EQ(m.MDFe().ide.verProc, "VozuMDFe");
  EXPECT_EQ(m.MDFe().ide.mod, "58");
  EXPECT_EQ(m.MDFe().infMDFe.versao, 3.0);
  EXPECT_EQ(m.MDFe().ide.tpAmb, TVozuTipoAmbiente::taHomologacao);
  EXPECT_EQ(Erro([&] { m.ImprimirPDF(); }), "Componente DAMDFE não associado.");
  EXPECT_EQ(Erro([&] { m.EnviarEmail("a@b.c", "MDF-e", nullptr, false); }), "Componente VozuMail não associado");
}

}  // namespace
}  // namespace vero::documents::mdfe

namespace vero::documents::mdfe {
namespace {

TEST_F(ManifestosAssinados, IniViraManifestoComXMLOuNaoFicaNaLista) {
  TManifesto& origem = Novo(77);
  origem.GerarXML();
  const std::string ini = origem.GerarMDFeIni();
  mdfe.Manifestos().Clear();
  ASSERT_TRUE(mdfe.Manifestos().LoadFromIni(ini));
  ASSERT_EQ(mdfe.Manifestos().Count(), 1);
  TManifesto& lido = mdfe.Manifestos().Items(0);
  EXPECT_NE(lido.XMLOriginal().find("<nMDF>77</nMDF>"), std::string::npos);
  EXPECT_EQ(mdfe.Manifestos().GerarIni(), ini);
  // An INI that cannot be read leaves no half-filled manifest to be sent.
  EXPECT_NE(Erro([&] { mdfe.Manifestos().LoadFromIni(pasta.Path("nao-existe.ini")); }), "(nothing raised)");
  EXPECT_EQ(mdfe.Manifestos().Count(), 1);
}

}  // namespace
}  // namespace vero::documents::mdfe

namespace vero::documents::mdfe {
namespace {

// A mail component that keeps what it was asked to send.
class TMailQueGuarda : public TMailDFe {
 public:
  void Clear() override {}
  void AddTo(const std::string& AEndereco, const std::string&) override { para += AEndereco; }
  void SetSubject(const std::string& AAssunto) override { assunto = AAssunto; }
  void SetMessageText(const std::string&) override {}
  void SetPlainText(const std::string&) override {}
  void ClearAttachmentList() override { anexos.clear(); }
  void AddAttachment(std::istream& AStream, const std::string& ANome, int) override {
    std::ostringstream s;
    s << AStream.rdbuf();
    anexos.push_back(ANome);
    conteudo = s.str();
  }
  void AddAttachmentFile(const std::string& AArquivo, const std::string&, int) override {
    anexos.push_back(AArquivo);
    pdfExistiaNoEnvio = vero::rtl::FileExists(AArquivo);
  }
  void AddCC(const std::string&, const std::string&) override {}
  void AddBCC(const std::string&) override {}
  void AddReplyTo(const std::string&, const std::string&) override {}
  void Send() override { ++enviados; }

  std::string para, assunto, conteudo;
  std::vector<std::string> anexos;
  bool pdfExistiaNoEnvio = false;
  int enviados = 0;
};

// Writes a file where a real report would put the manifest's PDF.
class DAMDFEQueGravaPDF : public TVozuMDFeDAMDFeClass {
 public:
  void ImprimirDAMDFePDF(const TMDFe* AMDFe) override {
    std::string chave;
    for (char c : AMDFe->infMDFe.Id)
      if (c >= '0' && c <= '9') chave += c;
    std::ofstream(vero::rtl::IncludeTrailingPathDelimiter(PathPDF()) + chave + "-mdfe.pdf") << "%PDF-1.4";
  }
};

TEST_F(ManifestosAssinados, EmailComXMLEPDFQueSoFicaQuandoPedido) {
  TMailQueGuarda mail;
  DAMDFEQueGravaPDF rel;
  mdfe.SetMAIL(&mail);
  mdfe.SetDAMDFE(&rel);
  vero::rtl::ForceDirectories(pasta.Path("pdf"));
  rel.SetPathPDF(pasta.Path("pdf"));
  TManifesto& m = Novo();
  m.GerarXML();
  const std::string pdf = pasta.Path("pdf") + "/" + m.NumID() + "-mdfe.pdf";
  for (bool manter : {false, true}) {
    mail.anexos.clear();
    m.EnviarEmail("destino@exemplo.com.br", "MDF-e", nullptr, true, nullptr, nullptr, nullptr, manter);
    EXPECT_EQ(mail.anexos, (std::vector<std::string>{m.NumID() + "-mdfe.xml", pdf})) << manter;
    EXPECT_TRUE(mail.pdfExistiaNoEnvio);
    EXPECT_EQ(mail.conteudo, m.XMLOriginal());
    EXPECT_EQ(vero::rtl::FileExists(pdf), manter);
  }
  EXPECT_EQ(mail.enviados, 2);
  EXPECT_EQ(mail.assunto, "MDF-e");
  EXPECT_EQ(mdfe.Status(), TStatusMDFe::stMDFeOcioso);
  mdfe.SetMAIL(nullptr);
}

}  // namespace
}  // namespace vero::documents::mdfe
