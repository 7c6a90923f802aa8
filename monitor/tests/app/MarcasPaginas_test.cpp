#include "monitor/app/MarcasPaginas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "monitor/tests/app/JanelaTeste.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor::teste {
namespace {

using enum TTipoControle;

// The fields and marks the checks read, as the pages hold them.
constexpr TDefControle kControles[] = {
    {"pgConfig", PageControl, "X"},
    {"rbTCP", RadioButton, "X", "Canal"},
    {"rbTXT", RadioButton, "X", "Canal"},
    {"imgErrComunicacao", Image, "X"},
    {"edtNumeroSerie", Edit, "X"},
    {"cbSSLLib", ComboBox, "X"},
    {"edtSenha", Edit, "X"},
    {"edtURLPFX", Edit, "X"},
    {"edtArquivoPFX", Edit, "X"},
    {"btCertInfo", Button, "X"},
    {"imgErrCertificado", Image, "X"},
    {"cbUF", ComboBox, "X"},
    {"edtPathSchemasDFe", Edit, "X"},
    {"btStatusServico", Button, "X"},
    {"imgErrWebService", Image, "X"},
    {"imgErrPathSchemas", Image, "X"},
    {"imgErrWebServer", Image, "X"},
    {"cbxModeloSAT", ComboBox, "X"},
    {"edNomeDLL", Edit, "X"},
    {"bInicializar", Button, "X"},
    {"btConsultarStatusOPSAT", Button, "X"},
    {"edtCodigoAtivacao", Edit, "X"},
    {"edtEmitCNPJ", Edit, "X"},
    {"edtSwHCNPJ", Edit, "X"},
    {"edtSwHAssinatura", Edit, "X"},
    {"edSATPathArqs", Edit, "X"},
    {"edSATPathArqsCanc", Edit, "X"},
    {"edSATPathArqsEnvio", Edit, "X"},
    {"btAtivarsat", Button, "X"},
    {"imgErrSATInicializar", Image, "X"},
    {"imgErrSAT", Image, "X"},
    {"imgErrSATLib", Image, "X"},
    {"imgErrSATAtivar", Image, "X"},
    {"imgErrSATCodAtivacao", Image, "X"},
    {"imgErrSATEmitente", Image, "X"},
    {"imgErrSATCNPJSH", Image, "X"},
    {"imgErrSATAssign", Image, "X"},
    {"imgErrSATPathVendas", Image, "X"},
    {"imgErrSATPathCancelamento", Image, "X"},
    {"imgErrSATPathEnvio", Image, "X"},
    {"imgErrSATLibModelo", Image, "X"},
    {"edEmailNome", Edit, "X"},
    {"edEmailEndereco", Edit, "X"},
    {"edEmailUsuario", Edit, "X"},
    {"edEmailHost", Edit, "X"},
    {"edEmailSenha", Edit, "X"},
    {"edEmailPorta", Edit, "X"},
    {"bEmailTestarConf", Button, "X"},
    {"imgErrEmail", Image, "X"},
    {"imgErrEmail_Name", Image, "X"},
    {"imgErrEmail_Mail", Image, "X"},
    {"imgErrEmail_User", Image, "X"},
    {"imgErrEmail_Smtp", Image, "X"},
    {"imgErrEmail_Senha", Image, "X"},
    {"imgErrEmail_Porta", Image, "X"},
    {"imgErrNFSe_Municipio", Image, "X"},
    {"imgErrNFSe", Image, "X"},
};

constexpr TDefPagina kPaginas[] = {
    {"tsEmail", "pgConfig", "E-Mail", 13},
    {"tsDFe", "pgConfig", "DF-e", 16, "pgDFe"},
    {"tsCertificadoDFe", "pgDFe", "Certificados"},
    {"tsWebServiceDFe", "pgDFe", "WebServices"},
    {"tsSat", "pgConfig", "SAT", 17, "pgSAT"},
    {"tsDadosSAT", "pgSAT", "Dados do SAT CFe"},
    {"tsDadosEmit", "pgSAT", "Dados Emitente"},
    {"tsDadosSwHouse", "pgSAT", "Dados Software House"},
};

class Marcas : public JanelaTeste {
 protected:
  void SetUp() override {
    JanelaTeste::SetUp();
    for (const auto& c : controles.Todos()) c->SetVisible(false);
    for (const char* uf : {"SP", "RJ"}) controles.Obter<TComboBox>("cbUF").Items().Add(uf);
    for (const char* lib : {"libNone", "libOpenSSL", "libCapicom"}) controles.Obter<TComboBox>("cbSSLLib").Items().Add(lib);
    for (const char* m : {"satNenhum", "satDinamico_cdecl"}) controles.Obter<TComboBox>("cbxModeloSAT").Items().Add(m);
  }

  template <class T>
  T& C(const char* nome) {
    return controles.Obter<T>(nome);
  }
  bool Visivel(const char* nome) { return controles.Obter<TImage>(nome).Visible(); }
  int Imagem(const char* pagina) { return menu.Lista()[menu.Tag(pagina)]->ImageIndex; }

  void Arquivo(const std::string& nome) {
    std::filesystem::create_directories(std::filesystem::path(nome).parent_path());
    std::ofstream(nome) << "x";
  }

  TControles controles{kControles};
  TMenu menu{controles, kPaginas, &controles.Obter<TPageControl>("pgConfig"), nullptr, false};
  TMarcasPaginas marcas{controles, &menu};
};

TEST_F(Marcas, Communication) {
  EXPECT_TRUE(marcas.ValidarComunicacao());
  EXPECT_TRUE(Visivel("imgErrComunicacao"));
  C<TRadioButton>("rbTXT").SetChecked(true);
  EXPECT_FALSE(marcas.ValidarComunicacao());
  EXPECT_FALSE(Visivel("imgErrComunicacao"));
}

TEST_F(Marcas, Certificate) {
  Arquivo(Pasta() + "cert.pfx");
  Arquivo(Pasta() + "sub/outro.pfx");
  struct TCaso {
    const char* Nome;
    const char* Serie;
    int Biblioteca;
    const char* Senha;
    const char* URL;
    std::string PFX;
    bool Completo;
  };
  const TCaso casos[] = {
      {"serie, primeira biblioteca", "1234", 0, "", "", "", false},
      {"serie, outra biblioteca, sem senha", "1234", 1, "", "", "", true},
      {"serie, sem biblioteca", "1234", -1, "x", "", "", false},
      {"pfx sem pasta, no programa", "", 1, "x", "", "cert.pfx", true},
      {"pfx sem pasta, ausente", "", 1, "x", "", "outro.pfx", false},
      {"pfx com pasta", "", 2, "x", "", Pasta() + "sub/outro.pfx", true},
      {"pfx sem senha", "", 1, "", "", "cert.pfx", false},
      {"pfx, biblioteca 0", "", 0, "x", "", "cert.pfx", false},
      {"url com nome qualquer", "", 1, "x", "http://127.0.0.1/c", "nao-existe.pfx", true},
      {"url sem nome", "", 1, "x", "http://127.0.0.1/c", "", false},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.Nome);
    C<TEdit>("edtNumeroSerie").SetText(c.Serie);
    C<TComboBox>("cbSSLLib").SetItemIndex(c.Biblioteca);
    C<TEdit>("edtSenha").SetText(c.Senha);
    C<TEdit>("edtURLPFX").SetText(c.URL);
    C<TEdit>("edtArquivoPFX").SetText(c.PFX);
    marcas.ValidarCertificado();
    EXPECT_EQ(Visivel("imgErrCertificado"), !c.Completo);
    EXPECT_EQ(C<TButton>("btCertInfo").Enabled(), c.Completo);
    EXPECT_EQ(Imagem("tsCertificadoDFe"), c.Completo ? 30 : 31);
  }
}

TEST_F(Marcas, WebServiceNeedsStateSchemasAndCertificate) {
  Arquivo(Pasta() + "Schemas/NFe/nfe_v4.00.xsd");
  Arquivo(Pasta() + "SemSub/nfe_v4.00.xsd");
  struct TCaso {
    const char* Nome;
    int UF;
    std::string Schemas;
    bool Certificado;
    bool Status;
  };
  const TCaso casos[] = {
      {"completo", 0, Pasta() + "Schemas", true, true},
      {"completo, barra no fim", 1, Pasta() + "Schemas/", true, true},
      {"sem pasta NFe", 0, Pasta() + "SemSub", true, false},
      {"sem UF", -1, Pasta() + "Schemas", true, false},
      {"pasta vazia", 0, "", true, false},
      {"certificado incompleto", 0, Pasta() + "Schemas", false, false},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.Nome);
    C<TComboBox>("cbUF").SetItemIndex(c.UF);
    C<TEdit>("edtPathSchemasDFe").SetText(c.Schemas);
    C<TImage>("imgErrCertificado").SetVisible(!c.Certificado);
    marcas.ValidarWebService();
    EXPECT_EQ(C<TButton>("btStatusServico").Enabled(), c.Status);
    EXPECT_EQ(Visivel("imgErrWebServer"), !c.Status);
    EXPECT_EQ(Visivel("imgErrWebService"), c.UF < 0);
    EXPECT_EQ(Imagem("tsWebServiceDFe"), c.Status ? 30 : 31);
  }
}

TEST_F(Marcas, ACompletePageThatStaysCompleteKeepsItsPicture) {
  C<TEdit>("edtNumeroSerie").SetText("1234");
  C<TComboBox>("cbSSLLib").SetItemIndex(1);
  menu.DefinirImagem(menu.Tag("tsCertificadoDFe"), 99);
  marcas.ValidarCertificado();
  EXPECT_FALSE(Visivel("imgErrCertificado"));
  EXPECT_EQ(Imagem("tsCertificadoDFe"), 99);
  // Becoming complete does change it.
  C<TImage>("imgErrCertificado").SetVisible(true);
  marcas.ValidarCertificado();
  EXPECT_EQ(Imagem("tsCertificadoDFe"), 30);
}

TEST_F(Marcas, SatFieldsLibraryAndActivation) {
  const std::string dll = Pasta() + "libsat.so";
  Arquivo(dll);
  std::filesystem::create_directories(Pasta() + "vendas");
  auto completo = [&] {
    C<TComboBox>("cbxModeloSAT").SetItemIndex(1);
    C<TEdit>("edNomeDLL").SetText(dll);
    C<TEdit>("edtCodigoAtivacao").SetText("123456");
    C<TEdit>("edtEmitCNPJ").SetText("111111");
    C<TEdit>("edtSwHCNPJ").SetText("222222");
    C<TEdit>("edtSwHAssinatura").SetText(std::string(21, 'a'));
    C<TEdit>("edSATPathArqs").SetText(Pasta() + "vendas");
    C<TEdit>("edSATPathArqsCanc").SetText(Pasta() + "vendas");
    C<TEdit>("edSATPathArqsEnvio").SetText(Pasta() + "vendas");
  };
  struct TCaso {
    const char* Nome;
    const char* Campo;
    std::string Valor;
    const char* Marca;  // the one field mark expected, nullptr for none
    bool Biblioteca;
    bool Ativar;
  };
  const TCaso casos[] = {
      {"completo", nullptr, "", nullptr, true, true},
      {"codigo de 5", "edtCodigoAtivacao", "12345", "imgErrSATCodAtivacao", true, false},
      {"emitente curto", "edtEmitCNPJ", "12345", "imgErrSATEmitente", true, false},
      {"cnpj sh curto", "edtSwHCNPJ", "1", "imgErrSATCNPJSH", true, false},
      {"assinatura de 20", "edtSwHAssinatura", std::string(20, 'a'), "imgErrSATAssign", true, false},
      {"pasta de vendas ausente", "edSATPathArqs", Pasta() + "nada", "imgErrSATPathVendas", true, true},
      {"pasta de envio vazia", "edSATPathArqsEnvio", "", "imgErrSATPathEnvio", true, true},
      {"biblioteca ausente", "edNomeDLL", Pasta() + "nada.so", nullptr, false, false},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.Nome);
    completo();
    if (c.Campo) C<TEdit>(c.Campo).SetText(c.Valor);
    marcas.ValidarSAT();
    for (const char* marca : {"imgErrSATCodAtivacao", "imgErrSATEmitente", "imgErrSATCNPJSH", "imgErrSATAssign",
                              "imgErrSATPathVendas", "imgErrSATPathCancelamento", "imgErrSATPathEnvio",
                              "imgErrSATLibModelo"}) {
      EXPECT_EQ(Visivel(marca), c.Marca != nullptr && std::string(marca) == c.Marca) << marca;
    }
    for (const char* marca : {"imgErrSATInicializar", "imgErrSAT", "imgErrSATLib"})
      EXPECT_EQ(Visivel(marca), !c.Biblioteca) << marca;
    EXPECT_EQ(C<TButton>("bInicializar").Enabled(), c.Biblioteca);
    EXPECT_EQ(C<TButton>("btConsultarStatusOPSAT").Enabled(), c.Biblioteca);
    EXPECT_EQ(C<TButton>("btAtivarsat").Enabled(), c.Ativar);
    EXPECT_EQ(Visivel("imgErrSATAtivar"), !c.Ativar);
  }
  // The first model is no model.
  completo();
  C<TComboBox>("cbxModeloSAT").SetItemIndex(0);
  marcas.ValidarSAT();
  EXPECT_TRUE(Visivel("imgErrSATLibModelo"));
  EXPECT_TRUE(Visivel("imgErrSATLib"));
  EXPECT_EQ(Imagem("tsDadosSAT"), 31);
  EXPECT_EQ(Imagem("tsDadosEmit"), 30);
  EXPECT_EQ(Imagem("tsDadosSwHouse"), 30);
  C<TEdit>("edtEmitCNPJ").SetText("");
  C<TEdit>("edtSwHAssinatura").SetText("");
  marcas.ValidarSAT();
  EXPECT_EQ(Imagem("tsDadosEmit"), 31);
  EXPECT_EQ(Imagem("tsDadosSwHouse"), 31);
}

TEST_F(Marcas, EmailEveryFieldAndTheTabsOwnPicture) {
  const char* campos[][2] = {{"edEmailNome", "imgErrEmail_Name"},  {"edEmailEndereco", "imgErrEmail_Mail"},
                             {"edEmailUsuario", "imgErrEmail_User"}, {"edEmailHost", "imgErrEmail_Smtp"},
                             {"edEmailSenha", "imgErrEmail_Senha"},  {"edEmailPorta", "imgErrEmail_Porta"}};
  for (auto& campo : campos) C<TEdit>(campo[0]).SetText("x");
  marcas.ValidarEmail();
  EXPECT_FALSE(Visivel("imgErrEmail"));
  EXPECT_TRUE(C<TButton>("bEmailTestarConf").Enabled());
  for (auto& campo : campos) {
    SCOPED_TRACE(campo[0]);
    C<TEdit>(campo[0]).SetText("");
    marcas.ValidarEmail();
    for (auto& outro : campos) EXPECT_EQ(Visivel(outro[1]), &outro == &campo) << outro[1];
    EXPECT_TRUE(Visivel("imgErrEmail"));
    EXPECT_FALSE(C<TButton>("bEmailTestarConf").Enabled());
    EXPECT_EQ(Imagem("tsEmail"), 31);
    C<TEdit>(campo[0]).SetText("x");
    marcas.ValidarEmail();
    EXPECT_EQ(Imagem("tsEmail"), 13);
  }
}

TEST_F(Marcas, NfseProviderName) {
  marcas.ValidarNFSe("");
  EXPECT_TRUE(Visivel("imgErrNFSe_Municipio"));
  EXPECT_TRUE(Visivel("imgErrNFSe"));
  marcas.ValidarNFSe("ISSNet");
  EXPECT_FALSE(Visivel("imgErrNFSe_Municipio"));
  EXPECT_FALSE(Visivel("imgErrNFSe"));
}

// On the window a change of a certificate, schema or state field checks
// its page at once: the tools wait for nothing else.
class MarcasJanela : public JanelaTeste {};

TEST_F(MarcasJanela, CertificateSchemaAndStateFieldsCheckTheirPageAsTheyChange) {
  EscreverIni("[VeroRevaruz]\r\nModo_TXT=1\r\n");
  Janela().CarregarConfiguracao(true);
  std::ofstream(Pasta() + "cert.pfx") << "x";
  std::filesystem::create_directories(Pasta() + "Esquemas/NFe");
  std::ofstream(Pasta() + "Esquemas/NFe/nfe_v4.00.xsd") << "x";
  Controle<TComboBox>("cbSSLLib").SetItemIndex(1);
  Controle<TEdit>("edtSenha").SetText("x");
  Controle<TComboBox>("cbUF").SetItemIndex(0);
  ASSERT_FALSE(Controle<TButton>("btCertInfo").Enabled());
  struct TPasso {
    const char* Nome;
    const char* Edit;
    std::string Texto;
    bool Certificado, Status;
  };
  const TPasso passos[] = {
      {"pfx no programa", "edtArquivoPFX", "cert.pfx", true, false},
      {"esquemas", "edtPathSchemasDFe", Pasta() + "Esquemas", true, true},
      {"pfx ausente", "edtArquivoPFX", "outro.pfx", false, false},
      {"serie", "edtNumeroSerie", "1234", true, true},
      {"sem esquemas", "edtPathSchemasDFe", Pasta() + "nada", true, false},
      {"esquemas de novo", "edtPathSchemasDFe", Pasta() + "Esquemas", true, true},
  };
  for (const TPasso& p : passos) {
    SCOPED_TRACE(p.Nome);
    Controle<TEdit>(p.Edit).SetText(p.Texto);
    EXPECT_EQ(Controle<TButton>("btCertInfo").Enabled(), p.Certificado);
    EXPECT_EQ(Controle<TImage>("imgErrCertificado").Visible(), !p.Certificado);
    EXPECT_EQ(Controle<TButton>("btStatusServico").Enabled(), p.Status);
  }
  // So does the state of the web services.
  Controle<TComboBox>("cbUF").SetItemIndex(-1);
  EXPECT_FALSE(Controle<TButton>("btStatusServico").Enabled());
  EXPECT_TRUE(Controle<TImage>("imgErrWebService").Visible());
  Controle<TComboBox>("cbUF").SetItemIndex(3);
  EXPECT_TRUE(Controle<TButton>("btStatusServico").Enabled());
}

}  // namespace
}  // namespace vero::monitor::teste
