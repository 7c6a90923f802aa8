// The provider base: construction, the defaults and copies of the
// configuration, a provider's rows, the address loading order, the header
// text, the client factory, the writer and reader runs and the standard
// code texts. Expected values are written from the framework's rules.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "documents/core/xml/VozuDFeException.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/VozuNFSeXProvider.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

using conv::TMetodo;
using vero::testsupport::TToolSandbox;
using TI = TTipoIni;
namespace pv = provedor;

// Runs TVozuNFSeXProvider through a small derived provider whose settings come from constexpr rows
// and whose writer and reader store what the base handed them in a shared Registro. The fixture
// writes a services INI to a sandbox folder and installs its own factory. Choosing the city code
// makes the component ask that factory for a provider, and the fixture keeps a plain pointer to
// it. The flag comLinhas is read when a provider is built, so a test changes it before Buscar or
// CriarProvedor and then reads the settings again through the new pointer.
template <typename F>
std::string Mensagem(F&& AChamada) {
  try {
    AChamada();
  } catch (const std::exception& e) {
    return e.what();
  }
  // A call that throws nothing yields this text, so a comparison with an expected message fails
  // with a readable reason instead of matching an empty string.
  return "(nada levantado)";
}

// What the test writer and reader saw, kept past their lifetime.
struct Registro {
  TVersaoNFSe Versao = TVersaoNFSe::ve100;
  VozuDFeConversao::TVozuTipoAmbiente Ambiente = VozuDFeConversao::TVozuTipoAmbiente::taProducao;
  int32_t CodigoMunicipio = 0;
  std::string CNPJPrefeitura, CNPJPrestador, WSUser, WSSenha, WSFraseSecr, WSChaveAcesso, WSChaveAutoriz;
  TnfseProvedor Provedor = TnfseProvedor::proNenhum;
  const vero::rtl::TCustomIniFile* IniParams = nullptr;
  TFormatoDiscriminacao FormatoDiscriminacao = TFormatoDiscriminacao::fdNenhum;
  std::string FormatoAlerta, QuebraLinha;
  // These switches start at the opposite of what the GerarXml and GerarIni tests configure, so a
  // setting that was never copied shows up as a failure.
  bool RetirarAcentos = true, RetirarEspacos = true, IdentarXML = false;
  bool GerarTodasSecoes = false, Documentar = false;
  std::string Arquivo;
  // Kept only to compare addresses: it shows that the writer or reader worked on the caller's own
  // note and not on a copy.
  TNFSe* Nota = nullptr;
  // Raised by both destructors, so a test can tell that the provider had released its writer or
  // reader by the time the call returned.
  int Liberados = 0;
};

// Holds a reference to the Registro, which must outlive the writer. The fixture owns the record,
// while a writer lives only for one provider call.
class TEscritorRegistro : public TNFSeWClass {
 public:
  TEscritorRegistro(IVozuNFSeXProvider& p, Registro& r, bool texto) : TNFSeWClass(p), fR(r), fTexto(texto) {}
  // GerarXml is the only run this class overrides, so an INI run could leave no trace there. The
  // destructor is reached in both cases, which is why these two options are read here, while the
  // base part of the object is still alive.
  ~TEscritorRegistro() override {
    fR.GerarTodasSecoes = Opcoes().GerarTodasSecoes;
    fR.Documentar = Opcoes().Documentar;
    ++fR.Liberados;
  }
  bool GerarXml() override {
    fR.Versao = VersaoNFSe;
    fR.Ambiente = Ambiente;
    fR.CodigoMunicipio = CodigoMunicipio;
    fR.CNPJPrefeitura = CNPJPrefeitura;
    fR.CNPJPrestador = CNPJPrestador;
    fR.WSUser = WSUser;
    fR.WSSenha = WSSenha;
    fR.WSFraseSecr = WSFraseSecr;
    fR.WSChaveAcesso = WSChaveAcesso;
    fR.WSChaveAutoriz = WSChaveAutoriz;
    fR.Provedor = Provedor;
    fR.IniParams = IniParams;
    fR.FormatoDiscriminacao = FormatoDiscriminacao;
    fR.FormatoAlerta = Opcoes().FormatoAlerta;
    fR.QuebraLinha = Opcoes().QuebraLinha;
    fR.RetirarAcentos = Opcoes().RetirarAcentos;
    fR.RetirarEspacos = Opcoes().RetirarEspacos;
    fR.IdentarXML = Opcoes().IdentarXML;
    fR.Nota = NFSe;
    // Builds the smallest document that proves the note reached the writer: number 17 comes out as
    // <Rps><Numero>17</Numero></Rps>.
    Document().SetRoot(Document().CreateElement("Rps"));
    Document().Root()->AddChild("Numero")->SetContent(NFSe->IdentificacaoRps.Numero);
    // The document above is built in either case, so the text test also proves that plain text
    // takes precedence over a document that exists.
    if (fTexto) ConteudoTexto.Add("linha;texto");
    AdicionarAlerta("#1", "Numero", "Número do RPS", "alerta de teste");
    return true;
  }

 private:
  Registro& fR;
  bool fTexto;
};

// Parses nothing. It records its input and then changes the type and the text, so the tests can
// see both changes come back through the provider.
class TLeitorRegistro : public TNFSeRClass {
 public:
  TLeitorRegistro(IVozuNFSeXProvider& p, Registro& r) : TNFSeRClass(p), fR(r) {}
  ~TLeitorRegistro() override { ++fR.Liberados; }
  bool LerXml() override {
    fR.Arquivo = Arquivo();
    fR.Ambiente = Ambiente;
    fR.Provedor = Provedor;
    fR.IniParams = IniParams;
    fR.Nota = NFSe;
    // The caller starts with txmlRPS, so a returned txmlNFSe can only have come from here.
    tpXML = TtpXML::txmlNFSe;
    // Must follow the recording of Arquivo() above, because it replaces the input; the replacement
    // is what LerXml hands back as the treated text.
    SetArquivo("<tratado/>");
    return true;
  }
  // Sharing LerXml means an INI run fills the same record, with the INI text in Arquivo.
  bool LerIni() override { return LerXml(); }

 private:
  Registro& fR;
};

// A provider stated by rows, as the concrete providers will be.
using G = TConfigGeral;
using MD = TConfigMsgDados;
using SC = TConfigSchemas;
// Values are written as text and converted by the row's type: "2" becomes the ordinal of the
// sending mode, "1" becomes true and "3" the lot limit. MaxRpsUnitario has no row on purpose of
// the check that it keeps its default of 1.
constexpr TDescricaoCampo<G> kGeralTeste[] = {
    pv::Valor<G>(TI::Texto, Membro<&G::QuebradeLinha>(), "|"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::ModoEnvio>(), "2"),  // meLoteSincrono
    pv::Valor<G>(TI::Inteiro, Membro<&G::CancelamentoComMotivo>(), "1"),
    pv::Valor<G>(TI::Inteiro, Membro<&G::MaxRpsLote>(), "3"),
};
constexpr TDescricaoCampo<MD> kMsgTeste[] = {
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::XmlRps, &TDocElement::NameSpace>(), "http://rps.teste"),
};
// Differs from the shared teste.xsd, so the cancellation schema ends as "***" only if this row is
// applied after the shared schema.
constexpr TDescricaoCampo<SC> kSchemasTeste[] = {
    pv::Valor<SC>(TI::Texto, Membro<&SC::CancelarNFSe>(), "***"),
};
// Leaves a gap at ve201, which the version test uses to tell a list from a range.
constexpr TVersaoNFSe kVersoesTeste[] = {TVersaoNFSe::ve200, TVersaoNFSe::ve202};
// Has static storage, so the address that Definicoes puts in the list stays valid for as long as a
// provider may read it.
constexpr TDefinicaoProvedor kDefinicaoTeste{
    .Geral = kGeralTeste,
    .WebServices = {},
    .MsgDados = kMsgTeste,
    .Assinar = {},
    .Schemas = kSchemasTeste,
    .DefinirNameSpace = true,
    .NameSpaceMensagens = "http://msg.teste",
    .Schema = "teste.xsd",
    .Versoes = kVersoesTeste,
    .Cliente = TTipoClienteNFSe::Soap12,
    .MetodoHTTP = "POST",
    .MimeType = "application/soap+xml",
};

class TProvedorTeste : public TVozuNFSeXProvider {
 public:
  // The record may be null only while no writer or reader is made, since both creation methods
  // dereference it. The null owner test relies on that default.
  TProvedorTeste(TVozuNFSeX* owner, Registro* r = nullptr, bool comLinhas = true)
      : TVozuNFSeXProvider(owner), fR(r), fComLinhas(comLinhas) {}
  bool TextoNoEscritor = false;
  // Starts at zero in each new provider, so a value of 1 means the hook ran once for that object.
  int Ajustes = 0;

  // The writer is made from the settings held at the time of the call and then pointed at the
  // caller's note, which it does not own. The note must live until the caller drops the writer.
  std::unique_ptr<TNFSeWClass> CriarGeradorXml(TNFSe& n) override {
    auto w = TNFSeWClass::Criar<TEscritorRegistro>(*this, *fR, TextoNoEscritor);
    w->NFSe = &n;
    return w;
  }
  std::unique_ptr<TNFSeRClass> CriarLeitorXml(TNFSe& n) override {
    auto r = TNFSeRClass::Criar<TLeitorRegistro>(*this, *fR);
    r->NFSe = &n;
    return r;
  }

 protected:
  // Adding nothing to the list leaves the base defaults in place, which is how the tests look at
  // them without any rows.
  void Definicoes(std::vector<const TDefinicaoProvedor*>& l) const override {
    if (fComLinhas) l.push_back(&kDefinicaoTeste);
  }
  void AjustarConfiguracao() override { ++Ajustes; }

 private:
  // Not owned; it points to the fixture's record.
  Registro* fR;
  bool fComLinhas;
};

// A small services INI: a city whose section gives the production
// addresses, its provider's section the homologation ones and parameters,
// the national section the link.
const char* const kIniServicos =
    "[Ginfes]\n"
    "Params=DoProvedor:\n"
    "ProRecepcionar=http://127.0.0.1:1/provedor/pro\n"
    "HomRecepcionar=http://127.0.0.1:1/provedor/hom\n"
    "HomConsultarLote=http://127.0.0.1:1/provedor/hom-lote\n"
    "ProXMLNameSpace=http://provedor/xmlns\n"
    "[PadraoNacional]\n"
    "ProLinkURL=http://nacional/link\n"
    "[3000001]\n"
    "Nome=Cidade Teste\n"
    "UF=PR\n"
    "Provedor=Ginfes\n"
    "Versao=2.02\n"
    "Params=DaCidade:1\n"
    "ProRecepcionar=http://127.0.0.1:1/cidade/pro\n"
    "ProCancelarNFSe=http://127.0.0.1:1/cidade/cancelar\n"
    "ProXMLNameSpace=http://cidade/xmlns\n";

class ProvedorBase : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string ini = pasta.Path("servicos.ini");
    // The temporary stream closes at the end of this statement, so the INI is complete on disk
    // before its path is given to the configuration.
    std::ofstream(ini) << kIniServicos;
    nfse.Configuracoes().Arquivos().SetIniServicos(ini);
    // Ignores the requested provider, version and flag and always builds the test provider. The
    // values of those three still reach the tests through the component's configuration, for
    // example proGinfes and ve202 from the city section.
    nfse.FabricaProvedor = [this](TVozuNFSeX& c, TnfseProvedor, TVersaoNFSe, bool) {
      auto p = TVozuNFSeXProvider::Criar<TProvedorTeste>(&c, &reg, comLinhas);
      // Taken before the pointer is returned and ownership leaves this lambda. A later creation
      // overwrites it.
      provedor = p.get();
      return p;
    };
  }
  // The city look-up, which asks the factory for the provider.
  void Buscar(int ambiente = 2) {
    // The environment goes in before the city code, because the code triggers the look-up that
    // builds the provider, and the provider copies the environment into its own settings.
    nfse.Configuracoes().WebServices().SetAmbiente(ambiente == 1 ? VozuDFeConversao::TVozuTipoAmbiente::taProducao
                                                                 : VozuDFeConversao::TVozuTipoAmbiente::taHomologacao);
    // The code is also the section name in the test INI. That section leads on to [Ginfes] and
    // version 2.02, the values the tests expect.
    nfse.Configuracoes().Geral().SetCodigoMunicipio(3000001);
    ASSERT_NE(provedor, nullptr);
  }

  // Declared before the component, so it is destroyed after it and the folder holding the INI
  // outlives its user.
  TToolSandbox pasta;
  TVozuNFSeX nfse;
  Registro reg;
  // The factory passes it on at each creation; changing it has no effect on a provider that
  // already exists.
  bool comLinhas = true;
  TProvedorTeste* provedor = nullptr;
};

TEST(ProvedorBaseCriar, SemComponenteLevantaONomeDoComponente) {
  EXPECT_EQ(Mensagem([] { TVozuNFSeXProvider::Criar<TProvedorTeste>(nullptr); }),
            "Componente VozuNFSeX não informado");
  try {
    // The first check sees only the message, so the call is repeated here to check the exception
    // type. Another type, or no exception, falls through to the failure at the end.
    TVozuNFSeXProvider::Criar<TProvedorTeste>(nullptr);
  } catch (const EVozuDFeException&) {
    SUCCEED();
    return;
  } catch (...) {
  }
  ADD_FAILURE() << "not an EVozuDFeException";
}

TEST_F(ProvedorBase, ConfiguracaoCopiaOComponenteERodaAsLinhasDepoisDosPadroes) {
  // First pass without rows, so what is seen is the copy of the component plus the base defaults.
  // The second pass then shows what the rows add.
  comLinhas = false;
  Buscar(2);
  TConfigGeral& g = provedor->GetConfigGeral();
  EXPECT_EQ(g.Provedor, TnfseProvedor::proGinfes);
  EXPECT_EQ(g.Versao, TVersaoNFSe::ve202);
  EXPECT_EQ(g.xMunicipio, "Cidade Teste");
  EXPECT_EQ(g.Ambiente, VozuDFeConversao::TVozuTipoAmbiente::taHomologacao);
  EXPECT_EQ(g.CodIBGE, "3000001");
  EXPECT_EQ(g.NomeAtributoId, "Id");
  EXPECT_EQ(g.QuebradeLinha, ";");
  EXPECT_EQ(g.ModoEnvio, TmodoEnvio::meAutomatico);
  EXPECT_EQ(provedor->GetConfigSchemas().CancelarNFSe, "nfse.xsd");
  EXPECT_TRUE(provedor->GetConfigSchemas().Validar);
  EXPECT_EQ(provedor->Ajustes, 1);
  EXPECT_EQ(provedor->FormatoDataRecebimento, TFormatoCampo::fcDataHora);
  EXPECT_EQ(provedor->FormatoDataEmissao, TFormatoCampo::fcDataHora);
  EXPECT_EQ(provedor->FormatoDataHora, TFormatoCampo::fcDataHora);

  // With the rows: each changes its member and nothing else.
  comLinhas = true;
  // Builds a new provider with the rows. The reference g belongs to the earlier one, so the
  // settings are fetched again as g2.
  nfse.CriarProvedor();
  TConfigGeral& g2 = provedor->GetConfigGeral();
  EXPECT_EQ(g2.QuebradeLinha, "|");
  EXPECT_EQ(g2.ModoEnvio, TmodoEnvio::meLoteSincrono);
  EXPECT_TRUE(g2.CancelamentoComMotivo);
  EXPECT_EQ(g2.MaxRpsLote, 3);
  EXPECT_EQ(g2.MaxRpsUnitario, 1);
  EXPECT_EQ(g2.NomeAtributoId, "Id");
  EXPECT_EQ(provedor->Ajustes, 1);
  // One namespace for every message, then the row that singles out the RPS.
  const TConfigMsgDados& m = provedor->GetConfigMsgDados();
  // Lists the messages that take the shared namespace. XmlRps is absent because its own row
  // changes it, and it is checked separately.
  for (const TDocElement* e : {&m.LoteRps, &m.LoteRpsSincrono, &m.ConsultarSituacao, &m.ConsultarLote,
                               &m.ConsultarNFSeRps, &m.ConsultarNFSe, &m.ConsultarNFSePorChave,
                               &m.ConsultarNFSePorFaixa, &m.ConsultarNFSeServicoPrestado,
                               &m.ConsultarNFSeServicoTomado, &m.ConsultarLinkNFSe, &m.CancelarNFSe, &m.GerarNFSe,
                               &m.SubstituirNFSe, &m.AbrirSessao, &m.FecharSessao, &m.GerarToken, &m.EnviarEvento,
                               &m.ConsultarEvento, &m.ConsultarDFe, &m.ConsultarParam, &m.ConsultarSeqRps,
                               &m.ObterDANFSE})
    EXPECT_EQ(e->NameSpace, "http://msg.teste");
  EXPECT_EQ(m.XmlRps.NameSpace, "http://rps.teste");
  EXPECT_EQ(m.LoteRps.ElementoDoc, "EnviarLoteRpsEnvio");  // element names stay
  // Follows the namespace shared by the messages, not the one its row gave to the RPS.
  EXPECT_EQ(provedor->NameSpaceURI(), "http://msg.teste");
  // One schema for every message, then the row's "***".
  const TConfigSchemas& s = provedor->GetConfigSchemas();
  // CancelarNFSe is left out here, since its row replaces the shared schema.
  for (const std::string* x :
       {&s.Recepcionar, &s.ConsultarSituacao, &s.ConsultarLote, &s.ConsultarNFSeRps, &s.ConsultarNFSe,
        &s.ConsultarNFSePorChave, &s.ConsultarNFSePorFaixa, &s.ConsultarNFSeServicoPrestado,
        &s.ConsultarNFSeServicoTomado, &s.GerarNFSe, &s.RecepcionarSincrono, &s.SubstituirNFSe, &s.AbrirSessao,
        &s.FecharSessao, &s.Teste, &s.GerarToken, &s.EnviarEvento, &s.ConsultarEvento, &s.ConsultarDFe,
        &s.ConsultarParam, &s.ConsultarSeqRps, &s.ConsultarLinkNFSe, &s.ObterDANFSE})
    EXPECT_EQ(*x, "teste.xsd");
  EXPECT_EQ(s.CancelarNFSe, "***");
}

TEST_F(ProvedorBase, SetSchemaLigaAValidacaoESetXmlNameSpaceVazioLimpa) {
  Buscar();
  // Validation is on by default, so it has to be turned off first for the next call to prove that
  // it turns it on.
  provedor->GetConfigSchemas().Validar = false;
  provedor->SetSchema("outro.xsd");
  EXPECT_TRUE(provedor->GetConfigSchemas().Validar);
  // The row had set "***" here, so SetSchema also overwrites a value that a row had singled out.
  EXPECT_EQ(provedor->GetConfigSchemas().CancelarNFSe, "outro.xsd");
  EXPECT_EQ(provedor->GetConfigSchemas().ObterDANFSE, "outro.xsd");
  provedor->SetXmlNameSpace("");
  EXPECT_EQ(provedor->GetConfigMsgDados().XmlRps.NameSpace, "");
  EXPECT_EQ(provedor->GetConfigMsgDados().ObterDANFSE.NameSpace, "");
  EXPECT_EQ(provedor->NameSpaceURI(), "");
}

TEST_F(ProvedorBase, CarregarURLCidadeDepoisProvedorDepoisNacional) {
  Buscar();
  const TConfigWebServices& w = provedor->GetConfigWebServices();
  // The city's production addresses; services it lacks take its Recepcionar.
  EXPECT_EQ(w.Producao.Recepcionar, "http://127.0.0.1:1/cidade/pro");
  EXPECT_EQ(w.Producao.CancelarNFSe, "http://127.0.0.1:1/cidade/cancelar");
  // The city has no ProConsultarLote, so it takes the city's own ProRecepcionar. The fallback
  // inside the section comes before the provider's section, otherwise /provedor/pro would appear.
  EXPECT_EQ(w.Producao.ConsultarLote, "http://127.0.0.1:1/cidade/pro");
  EXPECT_EQ(w.Producao.XMLNameSpace, "http://cidade/xmlns");
  // The city has no homologation address: the provider's section gives them.
  EXPECT_EQ(w.Homologacao.Recepcionar, "http://127.0.0.1:1/provedor/hom");
  // The provider's section does state this one, so it is kept and not replaced by the section's
  // HomRecepcionar.
  EXPECT_EQ(w.Homologacao.ConsultarLote, "http://127.0.0.1:1/provedor/hom-lote");
  // Neither has a link: the national section's.
  EXPECT_EQ(w.Producao.LinkURL, "http://nacional/link");
  // The city's parameters first, the provider's behind them.
  const auto& params = provedor->GetConfigGeral().Params;
  ASSERT_EQ(params.Entradas().size(), 2u);
  // The INI writes a colon between name and value and the list keeps an equals sign: DaCidade:1
  // becomes DaCidade=1, and DoProvedor: with nothing after it becomes DoProvedor= with an empty
  // value.
  EXPECT_EQ(params.Entradas()[0], "DaCidade=1");
  EXPECT_EQ(params.Entradas()[1], "DoProvedor=");
}

TEST_F(ProvedorBase, EnderecoDoMetodoPeloAmbiente) {
  Buscar(2);
  EXPECT_EQ(provedor->GetWebServiceURL(TMetodo::tmConsultarLote), "http://127.0.0.1:1/provedor/hom-lote");
  // Has no address of its own and does not borrow Recepcionar, so the result is empty, as it is
  // for tmTodos.
  EXPECT_EQ(provedor->GetWebServiceURL(TMetodo::tmGerarLote), "");
  EXPECT_EQ(provedor->GetWebServiceURL(TMetodo::tmTodos), "");
  Buscar(1);
  EXPECT_EQ(provedor->GetWebServiceURL(TMetodo::tmCancelarNFSe), "http://127.0.0.1:1/cidade/cancelar");
  // The INI states no test address, so this is the city's Recepcionar copied in when the addresses
  // were loaded.
  EXPECT_EQ(provedor->GetWebServiceURL(TMetodo::tmTeste), "http://127.0.0.1:1/cidade/pro");
}

TEST_F(ProvedorBase, CriarServiceClientSemEnderecoLevantaOTextoDoAmbiente) {
  struct Caso {
    int Ambiente;
    const char* Texto;
  } casos[] = {
      {2, "Não informado a URL de Homologação, favor entrar em contato com a Prefeitura ou Provedor."},
      {1, "Não informado a URL de Produção, favor entrar em contato com a Prefeitura ou Provedor."},
  };
  for (const Caso& c : casos) {
    Buscar(c.Ambiente);
    TWebserviceInfo& info = c.Ambiente == 1 ? provedor->GetConfigWebServices().Producao
                                            : provedor->GetConfigWebServices().Homologacao;
    // Cleared after loading, when the fallback to Recepcionar has already run, so the address
    // stays empty. It must be the set of the current environment, since the other set is not
    // consulted.
    info.ConsultarSituacao.clear();
    EXPECT_EQ(Mensagem([&] { provedor->CriarServiceClient(TMetodo::tmConsultarSituacao); }), c.Texto)
        << c.Ambiente;
  }
}

TEST_F(ProvedorBase, CriarServiceClientFazOClienteDaLinhaComEndereco) {
  Buscar(2);
  auto cliente = provedor->CriarServiceClient(TMetodo::tmConsultarLote);
  ASSERT_NE(cliente, nullptr);
  // The class follows the Cliente value of the rows, and the method and media type below come from
  // the same definition.
  EXPECT_NE(dynamic_cast<TVozuNFSeXWebserviceSoap12*>(cliente.get()), nullptr);
  EXPECT_EQ(cliente->URL, "http://127.0.0.1:1/provedor/hom-lote");
  EXPECT_EQ(cliente->MetodoHTTP, "POST");
  EXPECT_EQ(cliente->MimeType, "application/soap+xml");
  EXPECT_EQ(cliente->Componente, &nfse);

  // A provider without a client row refuses by name.
  comLinhas = false;
  nfse.CriarProvedor();
  // The city's addresses do not depend on the rows, so the refusal is about the absent client and
  // not about a missing address.
  EXPECT_EQ(Mensagem([&] { provedor->CriarServiceClient(TMetodo::tmConsultarLote); }),
            "Serviço Criar Service Client não implementado para este provedor.");
}

TEST_F(ProvedorBase, GerarCabecalhoComONameSpaceDadoOuODoRps) {
  Buscar();
  // The two versions differ so that swapping the attribute with the element's content would be
  // noticed.
  provedor->GetConfigWebServices().VersaoAtributo = "2.02";
  provedor->GetConfigWebServices().VersaoDados = "2.03";
  EXPECT_EQ(provedor->GerarCabecalho("http://cab"),
            "<cabecalho versao=\"2.02\" xmlns=\"http://cab\"><versaoDados>2.03</versaoDados></cabecalho>");
  EXPECT_EQ(provedor->GerarCabecalho(""),
            "<cabecalho versao=\"2.02\" xmlns=\"http://rps.teste\"><versaoDados>2.03</versaoDados></cabecalho>");
}

TEST_F(ProvedorBase, VersaoSuportadaPelaListaDaLinha) {
  Buscar();
  EXPECT_TRUE(provedor->VersaoSuportada(TVersaoNFSe::ve200));
  EXPECT_TRUE(provedor->VersaoSuportada(TVersaoNFSe::ve202));
  EXPECT_FALSE(provedor->VersaoSuportada(TVersaoNFSe::ve201));
  // The configuration keeps only what the provider serves.
  nfse.Configuracoes().Geral().SetVersao(TVersaoNFSe::ve201);
  // A refused version becomes ve100. It neither keeps the earlier ve202 nor moves to the nearest
  // version in the list.
  EXPECT_EQ(nfse.Configuracoes().Geral().Versao(), TVersaoNFSe::ve100);
  nfse.Configuracoes().Geral().SetVersao(TVersaoNFSe::ve200);
  EXPECT_EQ(nfse.Configuracoes().Geral().Versao(), TVersaoNFSe::ve200);
  // Without a list every version is served.
  comLinhas = false;
  nfse.CriarProvedor();
  EXPECT_TRUE(provedor->VersaoSuportada(TVersaoNFSe::ve302));
}

TEST_F(ProvedorBase, GerarXmlCopiaAConfiguracaoNoEscritorEDevolveODocumento) {
  Buscar(1);
  // These values are set after the provider exists, so they reach the writer only if GerarXml
  // reads the component's configuration at the time of each call.
  TGeralConfNFSe& g = nfse.Configuracoes().Geral();
  g.SetCNPJPrefeitura("11222333000181");
  g.Emitente().CNPJ = "99888777000166";
  g.Emitente().WSUser = "usuario";
  g.Emitente().WSSenha = "senha";
  g.Emitente().WSFraseSecr = "frase";
  g.Emitente().WSChaveAcesso = "acesso";
  g.Emitente().WSChaveAutoriz = "autoriz";
  g.SetFormatoDiscriminacao(TFormatoDiscriminacao::fdTabulado);
  g.SetFormatoAlerta("%MSG%");
  g.SetRetirarAcentos(false);
  g.SetRetirarEspacos(false);
  g.SetIdentarXML(true);
  // The writer's line break comes from the component's web service settings. The provider's row
  // set "|" in its own configuration, and the expected "#" shows that this is not the source.
  nfse.Configuracoes().WebServices().SetQuebradeLinha("#");
  TNFSe nota;
  nota.IdentificacaoRps.Numero = "17";

  std::string xml, alertas;
  EXPECT_TRUE(provedor->GerarXml(nota, xml, alertas));
  EXPECT_EQ(reg.Nota, &nota);
  EXPECT_EQ(reg.Versao, TVersaoNFSe::ve202);
  EXPECT_EQ(reg.Ambiente, VozuDFeConversao::TVozuTipoAmbiente::taProducao);
  EXPECT_EQ(reg.CodigoMunicipio, 3000001);
  EXPECT_EQ(reg.CNPJPrefeitura, "11222333000181");
  EXPECT_EQ(reg.CNPJPrestador, "99888777000166");
  EXPECT_EQ(reg.WSUser, "usuario");
  EXPECT_EQ(reg.WSSenha, "senha");
  EXPECT_EQ(reg.WSFraseSecr, "frase");
  EXPECT_EQ(reg.WSChaveAcesso, "acesso");
  EXPECT_EQ(reg.WSChaveAutoriz, "autoriz");
  EXPECT_EQ(reg.Provedor, TnfseProvedor::proGinfes);
  // Compared by address: the writer receives the configuration's own INI object.
  EXPECT_EQ(reg.IniParams, &g.PIniParams());
  EXPECT_EQ(reg.FormatoDiscriminacao, TFormatoDiscriminacao::fdTabulado);
  EXPECT_EQ(reg.FormatoAlerta, "%MSG%");
  EXPECT_EQ(reg.QuebraLinha, "#");
  EXPECT_FALSE(reg.RetirarAcentos);
  EXPECT_FALSE(reg.RetirarEspacos);
  EXPECT_TRUE(reg.IdentarXML);
  EXPECT_EQ(reg.Liberados, 1);
  EXPECT_NE(xml.find("<Rps><Numero>17</Numero></Rps>"), std::string::npos) << xml;
  EXPECT_NE(alertas.find("alerta de teste"), std::string::npos) << alertas;

  // Homologation in the writer for any other environment code; a layout
  // that made plain text gives that text.
  Buscar(2);
  // Set after Buscar, because a provider built there would start with the flag off.
  provedor->TextoNoEscritor = true;
  EXPECT_TRUE(provedor->GerarXml(nota, xml, alertas));
  EXPECT_EQ(reg.Ambiente, VozuDFeConversao::TVozuTipoAmbiente::taHomologacao);
  // The strings still hold the first run's result, so this also shows that the output is replaced
  // and not added to.
  EXPECT_EQ(xml.find("<Rps>"), std::string::npos);
  EXPECT_NE(xml.find("linha;texto"), std::string::npos);
}

TEST_F(ProvedorBase, LerXmlDevolveTipoETextoTratadoEDaNomeAoTomadorVazio) {
  Buscar(2);
  struct Caso {
    std::string Tomador, Esperado;
  } casos[] = {{"", "Tomador Não Identificado"}, {"Loja Dois", "Loja Dois"}};
  for (const Caso& c : casos) {
    TNFSe nota;
    nota.Tomador.RazaoSocial = c.Tomador;
    // Starts as the type the reader does not set, so the change is visible.
    TtpXML tipo = TtpXML::txmlRPS;
    std::string tratado;
    EXPECT_TRUE(provedor->LerXml("<Nfse/>", nota, tipo, tratado));
    EXPECT_EQ(tipo, TtpXML::txmlNFSe);
    EXPECT_EQ(tratado, "<tratado/>");
    // The test reader never touches the taker, so the name for the empty case is filled in by the
    // provider. A name already present stays as it was.
    EXPECT_EQ(nota.Tomador.RazaoSocial, c.Esperado);
    EXPECT_EQ(reg.Arquivo, "<Nfse/>");
    EXPECT_EQ(reg.Nota, &nota);
  }
  EXPECT_EQ(reg.Ambiente, VozuDFeConversao::TVozuTipoAmbiente::taHomologacao);
  EXPECT_EQ(reg.Provedor, TnfseProvedor::proGinfes);
  EXPECT_EQ(reg.IniParams, &nfse.Configuracoes().Geral().PIniParams());
  // One reader for each of the two cases, both released.
  EXPECT_EQ(reg.Liberados, 2);
}

TEST_F(ProvedorBase, GerarIniELerIniPassamPelasBases) {
  Buscar(2);
  nfse.Configuracoes().Geral().SetGerarTodasSecoes(true);
  nfse.Configuracoes().Geral().SetDocumentar(true);
  TNFSe nota;
  std::string ini;
  provedor->GerarIni(nota, ini);
  // Documentation comments and the optional sections come from the two settings.
  EXPECT_TRUE(ini.starts_with("[IdentificacaoNFSe]\r\n; RPS ou DPS")) << ini.substr(0, 80);
  EXPECT_NE(ini.find("\r\n[Transportadora]\r\n"), std::string::npos);
  // Known only through the writer's destructor, so this also depends on the writer having been
  // released.
  EXPECT_TRUE(reg.GerarTodasSecoes);
  EXPECT_TRUE(reg.Documentar);
  EXPECT_EQ(reg.Liberados, 1);

  EXPECT_TRUE(provedor->LerIni("[IdentificacaoNFSe]\nTipoXML=RPS\n", nota));
  EXPECT_EQ(reg.Arquivo, "[IdentificacaoNFSe]\nTipoXML=RPS\n");
  EXPECT_EQ(reg.Nota, &nota);
  EXPECT_EQ(reg.Provedor, TnfseProvedor::proGinfes);
  // One writer from GerarIni plus one reader from LerIni.
  EXPECT_EQ(reg.Liberados, 2);
}

// ======== the standard code texts ========

template <typename E>
std::vector<std::string> Textos(TVozuNFSeXProvider& p, std::string (TVozuNFSeXProvider::*f)(E), int n) {
  std::vector<std::string> r;
  // Goes through the ordinals 0 to n - 1, so position i of an expected list is the text of ordinal
  // i. For SimNaoToStr, ordinal 0 gives "1" and ordinal 1 gives "2". Reordering an enum changes
  // these lists.
  for (int i = 0; i < n; ++i) r.push_back((p.*f)(static_cast<E>(i)));
  return r;
}
using V = std::vector<std::string>;

TEST_F(ProvedorBase, TextosDeCodigoPadrao) {
  comLinhas = false;
  Buscar();
  TVozuNFSeXProvider& p = *provedor;
  using P = TVozuNFSeXProvider;
  EXPECT_EQ(Textos(p, &P::SimNaoToStr, 2), (V{"1", "2"}));
  EXPECT_EQ(Textos(p, &P::IssRetidoToStr, 4), (V{"1", "2", "3", ""}));
  EXPECT_EQ(Textos(p, &P::ResponsavelRetencaoToStr, 3), (V{"1", "", "2"}));
  EXPECT_EQ(Textos(p, &P::TributacaoToStr, 9), (V{"C", "E", "F", "K", "N", "T", "G", "H", "M"}));
  EXPECT_EQ(Textos(p, &P::TipoTributacaoRPSToStr, 11), (V{"T", "F", "A", "B", "M", "N", "X", "V", "P", "", ""}));
  EXPECT_EQ(Textos(p, &P::SituacaoTribToStr, 7), (V{"tp", "tt", "is", "im", "nt", "", ""}));
  EXPECT_EQ(Textos(p, &P::TipoPessoaToStr, 5), (V{"1", "2", "3", "4", "5"}));
  EXPECT_EQ(Textos(p, &P::TipoRPSToStr, 4), (V{"1", "2", "3", "0"}));
  EXPECT_EQ(Textos(p, &P::StatusRPSToStr, 2), (V{"1", "2"}));
  EXPECT_EQ(Textos(p, &P::DeducaoPorToStr, 3), (V{"", "Percentual", "Valor"}));
  EXPECT_EQ(Textos(p, &P::CondicaoPagamentoToStr, 8), (V{"1", "2", "3", "4", "5", "", "", ""}));
  EXPECT_EQ(Textos(p, &P::TipoDeducaoToStr, 9), (V{"", "1", "2", "3", "4", "5", "6", "7", ""}));
  V regimes{""};
  // Here the text equals the ordinal from 1 to 14. With the empty texts at 0 and 15 the list has
  // the 16 entries asked for below.
  for (int i = 1; i <= 14; ++i) regimes.push_back(std::to_string(i));
  regimes.push_back("");  // retMovimentoMensal, the fifteenth after retNenhum
  EXPECT_EQ(Textos(p, &P::RegimeEspecialTributacaoToStr, 16), regimes);
  // No text in the framework's rules: the national numbering, ABRASF 2's
  // ordinal + 1, and yes/no/unstated.
  EXPECT_EQ(Textos(p, &P::tpDedRedToStr, 10), (V{"1", "2", "3", "4", "5", "6", "7", "8", "9", "99"}));
  EXPECT_EQ(Textos(p, &P::ExigibilidadeISSToStr, 8), (V{"1", "2", "3", "4", "5", "6", "7", "8"}));
  EXPECT_EQ(Textos(p, &P::EnderecoInformadoToStr, 3), (V{"1", "2", ""}));
}

TEST_F(ProvedorBase, CodigoParaValorComAchado) {
  comLinhas = false;
  Buscar();
  TVozuNFSeXProvider& p = *provedor;
  // In these cases text outside a list gives ordinal 0 with Ok false. Empty text is a valid answer
  // for three of the types, with its own value: 1 for SimNao, 3 for IssRetido and 1 for
  // ResponsavelRetencao.
  struct Caso {
    std::string Nome, Texto;
    int Valor;
    bool Ok;
  };
  // Each lambda casts its enum to int, so conversions with different result types fit in one
  // table.
  auto sn = [&](const std::string& s, bool& ok) { return static_cast<int>(p.StrToSimNao(ok, s)); };
  auto ir = [&](const std::string& s, bool& ok) { return static_cast<int>(p.StrToIssRetido(ok, s)); };
  auto tb = [&](const std::string& s, bool& ok) { return static_cast<int>(p.StrToTributacao(ok, s)); };
  auto re = [&](const std::string& s, bool& ok) { return static_cast<int>(p.StrToRegimeEspecialTributacao(ok, s)); };
  auto tt = [&](const std::string& s, bool& ok) { return static_cast<int>(p.StrToTipoTributacaoRPS(ok, s)); };
  auto dp = [&](const std::string& s, bool& ok) { return static_cast<int>(p.StrToDeducaoPor(ok, s)); };
  auto rp = [&](const std::string& s, bool& ok) { return static_cast<int>(p.StrToTipoRPS(ok, s)); };
  auto rr = [&](const std::string& s, bool& ok) { return static_cast<int>(p.StrToResponsavelRetencao(ok, s)); };
  struct Linha {
    std::function<int(const std::string&, bool&)> f;
    Caso c;
  } linhas[] = {
      {sn, {"SimNao", "1", 0, true}},      {sn, {"SimNao", "2", 1, true}},
      {sn, {"SimNao", "", 1, true}},       {sn, {"SimNao", "x", 0, false}},
      {ir, {"IssRetido", "3", 2, true}},   {ir, {"IssRetido", "", 3, true}},
      {ir, {"IssRetido", "0", 0, false}},  // outside the list: withheld
      {tb, {"Tributacao", "t", 5, true}},  // letter case ignored
      {tb, {"Tributacao", "Z", 0, false}}, {re, {"Regime", "14", 14, true}},
      {re, {"Regime", "99", 0, false}},    {tt, {"TipoTributacaoRPS", "P", 8, true}},
      {tt, {"TipoTributacaoRPS", "Q", 0, false}}, {dp, {"DeducaoPor", "valor", 2, true}},
      {dp, {"DeducaoPor", "?", 0, false}}, {rp, {"TipoRPS", "0", 3, true}},
      {rr, {"ResponsavelRetencao", "2", 2, true}}, {rr, {"ResponsavelRetencao", "", 1, true}},
  };
  for (const Linha& l : linhas) {
    // Starts as the opposite of the expected flag, so a conversion that never writes it fails the
    // check.
    bool ok = !l.c.Ok;
    EXPECT_EQ(l.f(l.c.Texto, ok), l.c.Valor) << l.c.Nome << " '" << l.c.Texto << "'";
    EXPECT_EQ(ok, l.c.Ok) << l.c.Nome << " '" << l.c.Texto << "'";
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
