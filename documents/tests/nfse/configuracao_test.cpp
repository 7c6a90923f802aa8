// The NFS-e configuration: the city look-up over a small services INI of our
// own, the flags the component copies from the provider, the INI keys with
// the enciphered secrets, and the NFS-e folders.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "documents/core/dfe/RecursosDFe.h"
#include "documents/nfse/RecursosNFSe.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/tests/nfse/ProvedorFalso.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/StringList.h"
#include "foundation/system/ValorCifrado.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse {
namespace {

using testes::TProvedorFalso;
using vero::testsupport::TToolSandbox;
using TLayoutNFSe = VozuNFSeXConversao::TLayoutNFSe;

const std::string kIniTeste = std::string(VERO_TESTDATA_DIR) + "/nfse-servicos/VozuNFSeXServicos-teste.ini";

// Sets an environment variable for one test and puts the old value back.
class VariavelAmbiente {
 public:
  VariavelAmbiente(const char* nome, const std::string& valor) : fNome(nome) {
    if (const char* v = std::getenv(nome)) fAntigo = v;
    ::setenv(nome, valor.c_str(), 1);
  }
  ~VariavelAmbiente() {
    if (fAntigo)
      ::setenv(fNome, fAntigo->c_str(), 1);
    else
      ::unsetenv(fNome);
  }

 private:
  const char* fNome;
  std::optional<std::string> fAntigo;
};

struct Pedido {
  TnfseProvedor Provedor;
  TVersaoNFSe Versao;
  bool APIPropria;
};

// A component whose factory records what it was asked for and hands out
// fake providers with the layout family loProprio.
struct Componente {
  TVozuNFSeX nfse;
  std::vector<Pedido> pedidos;
  TProvedorFalso* ultimo = nullptr;
  bool fabricaSemProvedor = false;
  std::function<void(TProvedorFalso&)> ajustar;

  explicit Componente(const std::string& ini = kIniTeste) {
    nfse.Configuracoes().Arquivos().SetIniServicos(ini);
    nfse.FabricaProvedor = [this](TVozuNFSeX&, TnfseProvedor p, TVersaoNFSe v, bool api) {
      pedidos.push_back({p, v, api});
      if (fabricaSemProvedor) return std::unique_ptr<TProvedorFalso>();
      auto novo = std::make_unique<TProvedorFalso>();
      novo->Geral.Layout = TLayout::loProprio;
      if (ajustar) ajustar(*novo);
      ultimo = novo.get();
      return novo;
    };
  }
  TGeralConfNFSe& Geral() { return nfse.Configuracoes().Geral(); }
};

struct CasoBusca {
  int32_t Codigo;
  TLayoutNFSe Layout;
  const char* xProvedor;
  TnfseProvedor Provedor;
  TVersaoNFSe Versao;
  bool APIPropria;
  const char* Nota;
};

TEST(BuscaMunicipio, ProviderVersionAndOwnApiFollowTheServicesIni) {
  using P = TnfseProvedor;
  using V = TVersaoNFSe;
  const TLayoutNFSe prov = TLayoutNFSe::lnfsProvedor;
  // Every case starts from version 2.02 set before the look-up.
  const CasoBusca casos[] = {
      {1000001, prov, "Betha", P::proBetha, V::ve101, false, "provider section gives the version"},
      {1000002, prov, "Betha", P::proBetha, V::ve203, false, "the city's version overrides"},
      {1000003, prov, "Betha", P::proBetha, V::ve202, false, "*** keeps the version in force"},
      {1000004, prov, "Ginfes", P::proGinfes, V::ve100, false, "no version anywhere"},
      {1000005, prov, "IPM", P::proIPM, V::ve204, false, "no provider section: the city's version"},
      {1000006, prov, "IPM", P::proIPM, V::ve100, false, "no provider section, no version"},
      {1000007, prov, "IPM", P::proIPM, V::ve202, false, "no provider section, ***"},
      {1000010, prov, "SigISSWeb", P::proSigISSWeb, V::ve101, true, "own API from the provider section"},
      {1000011, prov, "SigISSWeb", P::proSigISSWeb, V::ve101, false, "* keeps the provider's Params out"},
      {1000012, prov, "SigISSWeb", P::proSigISSWeb, V::ve200, false, "own API is off from 1.02 on"},
      {1000013, prov, "SigISSWeb", P::proSigISSWeb, V::ve101, true, "city and provider Params joined"},
      {1000014, prov, "SigISSWeb", P::proSigISSWeb, V::ve100, true, "own API at 1.00"},
      {1000015, prov, "IPM", P::proIPM, V::ve100, true, "own API in the city's Params"},
      {1000016, prov, "IPM", P::proIPM, V::ve100, false, "the own-API key is matched in exact case"},
      {1000017, prov, "IPM", P::proIPM, V::ve102, false, "own API at 1.02 is off"},
      {1000018, prov, "IPM", P::proIPM, V::ve100, false, "an unknown version text gives 1.00"},
      {1000030, prov, "Primax", P::proPriMax, V::ve100, false, "provider name in other case"},
      {1000031, prov, "PRIMAX", P::proPriMax, V::ve100, false, "provider name in upper case"},
      {1000010, TLayoutNFSe::lnfsPadraoNacionalv1, "PadraoNacional", P::proPadraoNacional, V::ve100, true,
       "national layout 1.00 keeps the own-API result"},
      {9999999, TLayoutNFSe::lnfsPadraoNacionalv101, "PadraoNacional", P::proPadraoNacional, V::ve101, false,
       "national layout 1.01 with a city the INI lacks"},
      {1000020, TLayoutNFSe::lnfsPadraoNacionalv101, "PadraoNacional", P::proPadraoNacional, V::ve101, false,
       "national layout with a city without provider"},
  };
  for (const CasoBusca& c : casos) {
    SCOPED_TRACE(c.Nota);
    Componente comp;
    comp.Geral().SetVersao(TVersaoNFSe::ve202);
    comp.Geral().SetLayoutNFSe(c.Layout);
    comp.Geral().SetCodigoMunicipio(c.Codigo);
    EXPECT_EQ(comp.Geral().CodigoMunicipio(), c.Codigo);
    EXPECT_EQ(comp.Geral().xProvedor(), c.xProvedor);
    EXPECT_EQ(comp.Geral().Provedor(), c.Provedor);
    EXPECT_EQ(comp.Geral().Versao(), c.Versao);
    EXPECT_EQ(comp.Geral().APIPropria(), c.APIPropria);
    ASSERT_EQ(comp.pedidos.size(), 1u);
    EXPECT_EQ(comp.pedidos[0].Provedor, c.Provedor);
    EXPECT_EQ(comp.pedidos[0].Versao, c.Versao);
    EXPECT_EQ(comp.pedidos[0].APIPropria, c.APIPropria);
    ASSERT_NE(comp.nfse.Provider(), nullptr);
    EXPECT_EQ(comp.Geral().Layout(), TLayout::loProprio);
  }
}

TEST(BuscaMunicipio, NameAndStateComeFromTheCitySection) {
  Componente comp;
  comp.Geral().SetCodigoMunicipio(1000004);
  EXPECT_EQ(comp.Geral().xMunicipio(), "Cidade Quatro");
  EXPECT_EQ(comp.Geral().xUF(), "RJ");
  // The INI stays loaded for the provider.
  EXPECT_EQ(comp.Geral().PIniParams().ReadString("Betha", "ProRecepcionar", ""),
            "http://127.0.0.1:1/betha/producao");
}

struct CasoErro {
  int32_t Codigo;
  const char* Mensagem;
  const char* xMunicipio;
  const char* xProvedor;
};

TEST(BuscaMunicipio, ErrorsComeAfterTheFieldsWereUpdatedAndKeepTheProvider) {
  const CasoErro casos[] = {
      {1000020, "CodIBGE/Município: [1000020/Cidade Sem Provedor] não está associado a nenhum Provedor.",
       "Cidade Sem Provedor", ""},
      {9999999, "Código do Município [9999999] não Encontrado.", "", ""},
      {1000021, "Código do Município [1000021] não Encontrado.", "Cidade Desconhecida", "Desconhecido"},
  };
  for (const CasoErro& c : casos) {
    SCOPED_TRACE(c.Codigo);
    Componente comp;
    comp.Geral().SetCodigoMunicipio(1000015);  // IPM, own API
    IVozuNFSeXProvider* anterior = comp.nfse.Provider();
    ASSERT_NE(anterior, nullptr);
    try {
      comp.Geral().SetCodigoMunicipio(c.Codigo);
      ADD_FAILURE() << "no error";
    } catch (const EVozuNFSeException& e) {
      EXPECT_EQ(e.Message(), c.Mensagem);
    }
    EXPECT_EQ(comp.nfse.Provider(), anterior);
    EXPECT_EQ(comp.pedidos.size(), 1u);
    EXPECT_EQ(comp.Geral().CodigoMunicipio(), c.Codigo);
    EXPECT_EQ(comp.Geral().xMunicipio(), c.xMunicipio);
    EXPECT_EQ(comp.Geral().xProvedor(), c.xProvedor);
    EXPECT_EQ(comp.Geral().Provedor(), TnfseProvedor::proNenhum);
    EXPECT_EQ(comp.Geral().Versao(), TVersaoNFSe::ve100);
    EXPECT_FALSE(comp.Geral().APIPropria());
  }
}

TEST(BuscaMunicipio, ZeroChangesNothingAndTheSameCodeLooksUpAgain) {
  Componente comp;
  comp.Geral().SetCodigoMunicipio(1000001);
  IVozuNFSeXProvider* anterior = comp.nfse.Provider();
  comp.Geral().SetCodigoMunicipio(0);
  EXPECT_EQ(comp.Geral().CodigoMunicipio(), 0);
  EXPECT_EQ(comp.nfse.Provider(), anterior);
  EXPECT_EQ(comp.Geral().Provedor(), TnfseProvedor::proBetha);
  EXPECT_EQ(comp.pedidos.size(), 1u);
  comp.Geral().SetCodigoMunicipio(1000001);
  comp.Geral().SetCodigoMunicipio(1000001);
  EXPECT_EQ(comp.pedidos.size(), 3u);
}

TEST(BuscaMunicipio, WithoutAProviderFromTheFactoryFlagsAndLayoutStay) {
  Componente comp;
  comp.ajustar = [](TProvedorFalso& p) {
    p.Geral.Autenticacao.RequerChaveAcesso = true;
    p.Geral.ServicosDisponibilizados.ConsultarLote = true;
  };
  comp.Geral().SetCodigoMunicipio(1000001);
  ASSERT_TRUE(comp.Geral().Autenticacao().RequerChaveAcesso);
  comp.fabricaSemProvedor = true;
  comp.Geral().SetCodigoMunicipio(1000004);
  EXPECT_EQ(comp.nfse.Provider(), nullptr);
  EXPECT_EQ(comp.Geral().Provedor(), TnfseProvedor::proGinfes);
  EXPECT_EQ(comp.Geral().Layout(), TLayout::loProprio);
  EXPECT_TRUE(comp.Geral().Autenticacao().RequerChaveAcesso);
  EXPECT_TRUE(comp.Geral().ServicosDisponibilizados().ConsultarLote);
}

TEST(BuscaMunicipio, TheLookUpCopiesTheNewProvidersFlags) {
  TVozuNFSeX nfse;
  nfse.Configuracoes().Arquivos().SetIniServicos(kIniTeste);
  nfse.Configuracoes().Arquivos().SetTabServicosExt(true);
  TProvedorFalso* criado = nullptr;
  nfse.FabricaProvedor = [&](TVozuNFSeX&, TnfseProvedor, TVersaoNFSe, bool) {
    auto p = std::make_unique<TProvedorFalso>();
    p->Geral.Autenticacao.RequerFraseSecreta = true;
    p->Geral.ServicosDisponibilizados.EnviarLoteSincrono = true;
    p->Geral.ServicosDisponibilizados.ConsultarNfseChave = true;
    p->Geral.Particularidades.PermiteMaisDeUmServico = true;
    p->Geral.Layout = TLayout::loPadraoNacional;
    criado = p.get();
    return p;
  };
  nfse.Configuracoes().Geral().SetCodigoMunicipio(1000001);
  ASSERT_NE(criado, nullptr);
  const TGeralConfNFSe& geral = nfse.Configuracoes().Geral();
  EXPECT_TRUE(criado->Geral.TabServicosExt);
  EXPECT_TRUE(geral.Autenticacao().RequerFraseSecreta);
  EXPECT_FALSE(geral.Autenticacao().RequerLoginSenha);
  EXPECT_TRUE(geral.ServicosDisponibilizados().EnviarLoteSincrono);
  EXPECT_TRUE(geral.ServicosDisponibilizados().ConsultarNfseChave);
  EXPECT_FALSE(geral.ServicosDisponibilizados().EnviarUnitario);
  EXPECT_TRUE(geral.Particularidades().PermiteMaisDeUmServico);
  EXPECT_EQ(geral.Layout(), TLayout::loPadraoNacional);
}

TEST(BuscaMunicipio, ParamsAlreadyFilledAreUsedAndNotReloaded) {
  Componente comp;
  vero::rtl::TStringList linhas;
  linhas.SetText("[4000001]\nNome=Cidade Lista\nUF=SC\nProvedor=Betha\nVersao=2.04\n");
  comp.nfse.Configuracoes().WebServices().SetParams(linhas);
  comp.Geral().SetCodigoMunicipio(4000001);
  EXPECT_EQ(comp.Geral().Versao(), TVersaoNFSe::ve204);
  EXPECT_EQ(comp.Geral().xMunicipio(), "Cidade Lista");
  // The file named by IniServicos is never read while the list is filled.
  EXPECT_THROW(comp.Geral().SetCodigoMunicipio(1000001), EVozuNFSeException);
}

TEST(BuscaMunicipio, AFileBesideTheProgramWinsOverTheBuiltInText) {
  TToolSandbox pasta("vero_nfse_cfg");
  VariavelAmbiente home("VERO_HOME", pasta.DirWithSlash());
  std::filesystem::copy_file(kIniTeste, pasta / "VozuNFSeXServicos.ini");
  Componente comp("");  // the default name, beside the program
  EXPECT_EQ(comp.nfse.Configuracoes().Arquivos().IniServicos(), pasta / "VozuNFSeXServicos.ini");
  comp.Geral().SetCodigoMunicipio(1000002);
  EXPECT_EQ(comp.Geral().Versao(), TVersaoNFSe::ve203);
}

TEST(BuscaMunicipio, WithoutAFileOrWithAnEmptyOneTheBuiltInTextIsUsed) {
  for (bool vazio : {false, true}) {
    SCOPED_TRACE(vazio);
    TToolSandbox pasta("vero_nfse_cfg");
    VariavelAmbiente home("VERO_HOME", pasta.DirWithSlash());
    if (vazio) pasta.Write("VozuNFSeXServicos.ini", "");
    Componente comp("");
    // A city of the municipality table with its provider and addresses.
    comp.Geral().SetCodigoMunicipio(3549904);
    EXPECT_EQ(comp.Geral().xMunicipio(), "São José dos Campos");
    EXPECT_EQ(comp.Geral().xUF(), "SP");
    EXPECT_EQ(comp.Geral().Provedor(), TnfseProvedor::proDSF);
    EXPECT_EQ(comp.Geral().PIniParams().ReadString("3549904", "ProRecepcionar", ""),
              "https://notajoseense.sjc.sp.gov.br/notafiscal-ws/NotaFiscalSoap");
    EXPECT_THROW(comp.Geral().SetCodigoMunicipio(1000001), EVozuNFSeException);
  }
}

TEST(BuscaMunicipio, TheBuiltInTextSendsTheseCitiesToTheProviderTheirServersBelongTo) {
  using P = TnfseProvedor;
  using V = TVersaoNFSe;
  struct Caso {
    int32_t Codigo;
    const char* xProvedor;
    TnfseProvedor Provedor;
    TVersaoNFSe Versao;
  };
  // The source's families of these cities (EGOVERNE, ADM_SISTEMAS, INTERSOL,
  // DUETO, INDAIATUBA_SP, SUPERNOVA, PRODEB) named no provider or the wrong one.
  const Caso casos[] = {
      {4106902, "ISSCuritiba", P::proISSCuritiba, V::ve100}, {2901007, "Saatri", P::proSaatri, V::ve201},
      {2307650, "SpeedGov", P::proSpeedGov, V::ve100},       {2304285, "SpeedGov", P::proSpeedGov, V::ve100},
      {4313375, "GovBR", P::proGovBR, V::ve100},             {4322004, "GovBR", P::proGovBR, V::ve100},
      {3520509, "DeISS", P::proDeISS, V::ve203},             {3156700, "ISSDigital", P::proISSDigital, V::ve200},
      {2905701, "ISSCamacari", P::proISSCamacari, V::ve201},
  };
  TToolSandbox pasta("vero_nfse_cfg");
  VariavelAmbiente home("VERO_HOME", pasta.DirWithSlash());
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Codigo);
    Componente comp("");
    comp.Geral().SetCodigoMunicipio(c.Codigo);
    EXPECT_EQ(comp.Geral().xProvedor(), c.xProvedor);
    EXPECT_EQ(comp.Geral().Provedor(), c.Provedor);
    EXPECT_EQ(comp.Geral().Versao(), c.Versao);
    EXPECT_FALSE(comp.Geral().APIPropria());
    ASSERT_EQ(comp.pedidos.size(), 1u);
    EXPECT_EQ(comp.pedidos[0].Provedor, c.Provedor);
    EXPECT_EQ(comp.pedidos[0].Versao, c.Versao);
    EXPECT_FALSE(comp.Geral().PIniParams().ReadString(std::to_string(c.Codigo), "ProRecepcionar", "").empty());
  }
}

// ---- the built-in texts ----

TEST(RecursosNFSe, TheServicesIniNamesEveryCityWithAKnownProvider) {
  RegistrarRecursosNFSe();
  vero::rtl::TMemIniFile ini;
  ini.LoadFromText(LerRecurso("VozuNFSeXServicos"));
  vero::rtl::TStringList secoes;
  ini.ReadSections(secoes);
  int cidades = 0, comProvedor = 0;
  std::set<std::string> provedores;
  for (int i = 0; i < secoes.Count(); ++i) {
    const std::string s = secoes[i];
    if (s.size() != 7 || s.find_first_not_of("0123456789") != std::string::npos) {
      provedores.insert(s);
      continue;
    }
    ++cidades;
    EXPECT_FALSE(ini.ReadString(s, "Nome", "").empty()) << s;
    EXPECT_EQ(ini.ReadString(s, "UF", "").size(), 2u) << s;
    const std::string p = ini.ReadString(s, "Provedor", "");
    if (p.empty()) continue;
    ++comProvedor;
    EXPECT_NE(VozuNFSeXConversao::StrToProvedor(p), TnfseProvedor::proNenhum) << s << " " << p;
  }
  // One section per row of the municipality table.
  EXPECT_EQ(cidades, 5571);
  EXPECT_GT(comProvedor, 400);
  for (const std::string& p : provedores)
    EXPECT_NE(VozuNFSeXConversao::StrToProvedor(p), TnfseProvedor::proNenhum) << p;
  EXPECT_TRUE(provedores.count("PadraoNacional"));
  // Cities of the source with their provider family and addresses.
  EXPECT_EQ(ini.ReadString("4205407", "Nome", ""), "Florianópolis");
  EXPECT_EQ(ini.ReadString("3549904", "Provedor", ""), "DSF");
  EXPECT_EQ(ini.ReadString("3549904", "HomRecepcionar", ""),
            "https://homol-notajoseense.sjc.sp.gov.br/notafiscal-ws/NotaFiscalSoap");
}

TEST(RecursosNFSe, TheServiceItemTableHoldsTheFederalListInTheReadersCodePage) {
  RegistrarRecursosNFSe();
  vero::rtl::TMemIniFile ini;
  ini.LoadFromText(LerRecurso("TabServicos"));
  EXPECT_EQ(vero::foundation::VozuStr(ini.ReadString("0101", "Descricao", "")),
            "Análise e desenvolvimento de sistemas.");
  EXPECT_EQ(vero::foundation::VozuStr(ini.ReadString("1401", "Descricao", "")).rfind("Lubrificação, limpeza, lustração", 0),
            0u);
  EXPECT_EQ(ini.ReadString("4001", "Descricao", "").substr(0, 5), "Obras");
  // Groups are not items.
  EXPECT_FALSE(ini.SectionExists("01"));
  EXPECT_FALSE(ini.SectionExists("1"));
}

// ---- GravarIni / LerIni ----

const char* const kChavesNFSe[] = {
    "CodigoMunicipio", "CNPJPrefeitura", "ConsultaLoteAposEnvio", "ConsultaAposCancelar", "MontarPathSchema",
    "LayoutNFSe", "Assinaturas", "FormatoDiscriminacao", "APIPropria", "GerarTodasSecoes", "Documentar",
    "Emitente.CNPJ", "Emitente.InscMun", "Emitente.CodigoImobiliario", "Emitente.RazSocial", "Emitente.WSUser",
    "Emitente.WSSenha", "Emitente.WSFraseSecr", "Emitente.WSChaveAcesso", "Emitente.WSChaveAutoriz",
    "Emitente.Dados.NomeFantasia", "Emitente.Dados.InscricaoEstadual", "Emitente.Dados.Endereco",
    "Emitente.Dados.Numero", "Emitente.Dados.CEP", "Emitente.Dados.Bairro", "Emitente.Dados.Complemento",
    "Emitente.Dados.Municipio", "Emitente.Dados.UF", "Emitente.Dados.CodigoMunicipio", "Emitente.Dados.Telefone",
    "Emitente.Dados.Email",
    // file settings
    "EmissaoPathNFSe", "PathGer", "PathRps", "PathNFSe", "PathCan", "NomeLongoNFSe", "TabServicosExt",
};

void Preencher(TGeralConfNFSe& g, TArquivosConfNFSe& a) {
  g.SetCNPJPrefeitura("11222333000181");
  g.SetConsultaLoteAposEnvio(false);
  g.SetConsultaAposCancelar(false);
  g.SetMontarPathSchema(false);
  g.SetAssinaturas(TAssinaturas::taNaoAssinar);
  g.SetFormatoDiscriminacao(TFormatoDiscriminacao::fdTabulado);
  g.SetGerarTodasSecoes(true);
  g.SetDocumentar(true);
  TEmitenteConfNFSe& e = g.Emitente();
  e.CNPJ = "12345678000195";
  e.InscMun = "778899";
  e.CodigoImobiliario = "IMOB-1";
  e.RazSocial = "Empresa de Teste Ltda";
  e.WSUser = "usuario";
  e.WSSenha = "s3nh@ com espaço";
  e.WSFraseSecr = "frase secreta";
  e.WSChaveAcesso = "token-123";
  e.WSChaveAutoriz = "autoriz=456";
  const char* dados[] = {"Fantasia", "IE1", "Rua A", "10", "01001000", "Centro", "sala 2", "Cidade Um", "SP",
                         "1000001", "1133334444", "a@b.c"};
  std::string* campos[] = {&e.DadosEmitente.NomeFantasia, &e.DadosEmitente.InscricaoEstadual,
                           &e.DadosEmitente.Endereco, &e.DadosEmitente.Numero, &e.DadosEmitente.CEP,
                           &e.DadosEmitente.Bairro, &e.DadosEmitente.Complemento, &e.DadosEmitente.Municipio,
                           &e.DadosEmitente.UF, &e.DadosEmitente.CodigoMunicipio, &e.DadosEmitente.Telefone,
                           &e.DadosEmitente.Email};
  for (size_t i = 0; i < std::size(campos); ++i) *campos[i] = dados[i];
  a.SetEmissaoPathNFSe(true);
  a.SetPathGer("/tmp/ger");
  a.SetPathRPS("/tmp/rps");
  a.SetPathNFSe("/tmp/notas");
  a.SetPathCan("/tmp/can");
  a.SetNomeLongoNFSe(true);
  a.SetTabServicosExt(true);
}

TEST(ConfiguracaoNFSeIni, KeysAreWrittenInOrderWithTheSecretsEnciphered) {
  VariavelAmbiente chave("VERO_CONFIG_KEY", "chave-do-teste");
  Componente comp;
  comp.Geral().SetLayoutNFSe(TLayoutNFSe::lnfsPadraoNacionalv101);
  comp.Geral().SetCodigoMunicipio(1000010);  // own API on
  Preencher(comp.Geral(), comp.nfse.Configuracoes().Arquivos());
  vero::rtl::TMemIniFile ini;
  comp.nfse.Configuracoes().Geral().GravarIni(ini);
  comp.nfse.Configuracoes().Arquivos().GravarIni(ini);

  vero::rtl::TStringList chaves;
  ini.ReadSection("NFSe", chaves);
  std::vector<std::string> nossas;
  const std::set<std::string> conjunto(std::begin(kChavesNFSe), std::end(kChavesNFSe));
  for (int i = 0; i < chaves.Count(); ++i)
    if (conjunto.count(chaves[i])) nossas.push_back(chaves[i]);
  EXPECT_EQ(nossas, std::vector<std::string>(std::begin(kChavesNFSe), std::end(kChavesNFSe)));

  EXPECT_EQ(ini.ReadString("NFSe", "CodigoMunicipio", ""), "1000010");
  EXPECT_EQ(ini.ReadString("NFSe", "LayoutNFSe", ""), "2");
  EXPECT_EQ(ini.ReadString("NFSe", "Assinaturas", ""), "2");
  EXPECT_EQ(ini.ReadString("NFSe", "FormatoDiscriminacao", ""), "2");
  EXPECT_TRUE(ini.ReadBool("NFSe", "APIPropria", false));
  EXPECT_EQ(ini.ReadString("NFSe", "Emitente.WSUser", ""), "usuario");
  EXPECT_EQ(ini.ReadString("NFSe", "PathRps", ""), "/tmp/rps");
  const std::pair<const char*, const char*> segredos[] = {{"Emitente.WSSenha", "s3nh@ com espaço"},
                                                          {"Emitente.WSFraseSecr", "frase secreta"},
                                                          {"Emitente.WSChaveAcesso", "token-123"},
                                                          {"Emitente.WSChaveAutoriz", "autoriz=456"}};
  for (auto [k, claro] : segredos) {
    const std::string gravado = ini.ReadString("NFSe", k, "");
    EXPECT_EQ(gravado.find(claro), std::string::npos) << k;
    EXPECT_EQ(gravado.find_first_not_of("0123456789ABCDEF"), std::string::npos) << k << " " << gravado;
    // The cipher of the program's own configuration, under the configured key.
    EXPECT_EQ(vero::foundation::LerValorCifrado(ini, "NFSe", k, "chave-do-teste"), claro) << k;
    EXPECT_NE(vero::foundation::LerValorCifrado(ini, "NFSe", k, "outra"), claro) << k;
  }
}

TEST(ConfiguracaoNFSeIni, ReadingBackGivesTheSameSettings) {
  VariavelAmbiente chave("VERO_CONFIG_KEY", "chave-do-teste");
  vero::rtl::TMemIniFile ini;
  {
    Componente comp;
    comp.Geral().SetCodigoMunicipio(1000015);
    Preencher(comp.Geral(), comp.nfse.Configuracoes().Arquivos());
    comp.Geral().GravarIni(ini);
    comp.nfse.Configuracoes().Arquivos().GravarIni(ini);
  }
  Componente comp;
  comp.Geral().LerIni(ini);
  comp.nfse.Configuracoes().Arquivos().LerIni(ini);
  const TGeralConfNFSe& g = comp.Geral();
  EXPECT_EQ(g.CodigoMunicipio(), 1000015);
  EXPECT_EQ(g.Provedor(), TnfseProvedor::proIPM);
  EXPECT_EQ(comp.pedidos.size(), 1u);
  EXPECT_EQ(g.CNPJPrefeitura(), "11222333000181");
  EXPECT_FALSE(g.ConsultaLoteAposEnvio());
  EXPECT_FALSE(g.ConsultaAposCancelar());
  EXPECT_FALSE(g.MontarPathSchema());
  EXPECT_EQ(g.Assinaturas(), TAssinaturas::taNaoAssinar);
  EXPECT_EQ(g.FormatoDiscriminacao(), TFormatoDiscriminacao::fdTabulado);
  EXPECT_TRUE(g.APIPropria());
  EXPECT_TRUE(g.GerarTodasSecoes());
  EXPECT_TRUE(g.Documentar());
  EXPECT_EQ(g.Emitente().CNPJ, "12345678000195");
  EXPECT_EQ(g.Emitente().CodigoImobiliario, "IMOB-1");
  EXPECT_EQ(g.Emitente().WSSenha, "s3nh@ com espaço");
  EXPECT_EQ(g.Emitente().WSFraseSecr, "frase secreta");
  EXPECT_EQ(g.Emitente().WSChaveAcesso, "token-123");
  EXPECT_EQ(g.Emitente().WSChaveAutoriz, "autoriz=456");
  EXPECT_EQ(g.Emitente().DadosEmitente.NomeFantasia, "Fantasia");
  EXPECT_EQ(g.Emitente().DadosEmitente.CodigoMunicipio, "1000001");
  EXPECT_EQ(g.Emitente().DadosEmitente.Email, "a@b.c");
  const TArquivosConfNFSe& a = comp.nfse.Configuracoes().Arquivos();
  EXPECT_TRUE(a.EmissaoPathNFSe());
  EXPECT_EQ(a.PathGer(), "/tmp/ger");
  EXPECT_EQ(a.PathRPS(), "/tmp/rps");
  EXPECT_EQ(a.PathNFSe(), "/tmp/notas");
  EXPECT_EQ(a.PathCan(), "/tmp/can");
  EXPECT_TRUE(a.NomeLongoNFSe());
  EXPECT_TRUE(a.TabServicosExt());
  // Through the setter: the provider follows.
  ASSERT_NE(comp.ultimo, nullptr);
  EXPECT_TRUE(comp.ultimo->Geral.TabServicosExt);

  // Written again: the same text.
  vero::rtl::TMemIniFile outro;
  comp.Geral().GravarIni(outro);
  comp.nfse.Configuracoes().Arquivos().GravarIni(outro);
  vero::rtl::TStringList l1, l2;
  ini.GetStrings(l1);
  outro.GetStrings(l2);
  EXPECT_EQ(l1.Text(), l2.Text());
}

TEST(ConfiguracaoNFSeIni, ASecretInClearTextReadsAsItStands) {
  vero::rtl::TMemIniFile ini;
  ini.WriteString("NFSe", "Emitente.WSSenha", "senha em claro!");
  ini.WriteString("NFSe", "Emitente.WSChaveAcesso", "");
  Componente comp;
  comp.Geral().Emitente().WSChaveAcesso = "antes";
  comp.Geral().Emitente().WSFraseSecr = "fica";
  comp.Geral().LerIni(ini);
  EXPECT_EQ(comp.Geral().Emitente().WSSenha, "senha em claro!");
  EXPECT_EQ(comp.Geral().Emitente().WSChaveAcesso, "");
  // A key the file lacks keeps the value.
  EXPECT_EQ(comp.Geral().Emitente().WSFraseSecr, "fica");
}

TEST(ConfiguracaoNFSeIni, TheCityIsLookedUpBeforeTheOtherKeysAreRead) {
  vero::rtl::TMemIniFile ini;
  ini.WriteInteger("NFSe", "CodigoMunicipio", 1000001);
  ini.WriteInteger("NFSe", "LayoutNFSe", 2);
  ini.WriteBool("NFSe", "APIPropria", true);
  Componente comp;
  comp.Geral().LerIni(ini);
  // The look-up ran with the layout in force before the file was read.
  EXPECT_EQ(comp.Geral().Provedor(), TnfseProvedor::proBetha);
  EXPECT_EQ(comp.Geral().LayoutNFSe(), TLayoutNFSe::lnfsPadraoNacionalv101);
  ASSERT_EQ(comp.pedidos.size(), 1u);
  EXPECT_FALSE(comp.pedidos[0].APIPropria);
  // The file's value replaces the look-up's.
  EXPECT_TRUE(comp.Geral().APIPropria());
}

TEST(ConfiguracaoNFSeIni, ReadingCityZeroDoesNotLookUp) {
  Componente comp;
  comp.Geral().SetCodigoMunicipio(1000005);
  IVozuNFSeXProvider* anterior = comp.nfse.Provider();
  vero::rtl::TMemIniFile ini;
  ini.WriteInteger("NFSe", "CodigoMunicipio", 0);
  comp.Geral().LerIni(ini);
  EXPECT_EQ(comp.Geral().CodigoMunicipio(), 0);
  EXPECT_EQ(comp.nfse.Provider(), anterior);
  EXPECT_EQ(comp.Geral().Provedor(), TnfseProvedor::proIPM);
  EXPECT_EQ(comp.pedidos.size(), 1u);
}

TEST(ConfiguracaoNFSeIni, AnOrdinalOutsideItsEnumerationKeepsTheValue) {
  vero::rtl::TMemIniFile ini;
  ini.WriteInteger("NFSe", "LayoutNFSe", 7);
  ini.WriteInteger("NFSe", "Assinaturas", -1);
  ini.WriteInteger("NFSe", "FormatoDiscriminacao", 3);
  Componente comp;
  comp.Geral().SetAssinaturas(TAssinaturas::taAssinar);
  comp.Geral().LerIni(ini);
  EXPECT_EQ(comp.Geral().LayoutNFSe(), TLayoutNFSe::lnfsProvedor);
  EXPECT_EQ(comp.Geral().Assinaturas(), TAssinaturas::taAssinar);
  EXPECT_EQ(comp.Geral().FormatoDiscriminacao(), TFormatoDiscriminacao::fdJson);
}

TEST(ConfiguracaoNFSeIni, AssignCopiesTheSettings) {
  Componente origem;
  origem.Geral().SetCodigoMunicipio(1000013);
  Preencher(origem.Geral(), origem.nfse.Configuracoes().Arquivos());
  Componente destino;
  destino.Geral().Assign(origem.Geral());
  destino.nfse.Configuracoes().Arquivos().Assign(origem.nfse.Configuracoes().Arquivos());
  EXPECT_EQ(destino.Geral().CodigoMunicipio(), 1000013);
  EXPECT_EQ(destino.Geral().Provedor(), TnfseProvedor::proSigISSWeb);
  EXPECT_TRUE(destino.Geral().APIPropria());
  EXPECT_EQ(destino.Geral().Emitente().WSSenha, "s3nh@ com espaço");
  EXPECT_EQ(destino.Geral().Emitente().DadosEmitente.Bairro, "Centro");
  EXPECT_EQ(destino.Geral().FormatoDiscriminacao(), TFormatoDiscriminacao::fdTabulado);
  EXPECT_EQ(destino.nfse.Configuracoes().Arquivos().PathCan(), "/tmp/can");
  EXPECT_TRUE(destino.nfse.Configuracoes().Arquivos().TabServicosExt());
  EXPECT_TRUE(destino.pedidos.empty());
}

// ---- folders ----

TEST(PastasNFSe, EachFolderUsesItsSettingOrTheGeneralFolder) {
  TToolSandbox pasta("vero_nfse_cfg");
  VariavelAmbiente home("VERO_HOME", pasta.DirWithSlash());
  for (bool literal : {false, true}) {
    SCOPED_TRACE(literal);
    TVozuNFSeX nfse;
    TArquivosConfNFSe& a = nfse.Configuracoes().Arquivos();
    a.SetAdicionarLiteral(literal);
    const std::string ger = pasta / (literal ? "ger1" : "ger0");
    a.SetPathGer(ger);
    // No folder settings: the general folder (plus "NFSe" as its literal)
    // with the literal of each kind, made on the spot.
    const std::string base = literal ? ger + "/NFSe/" : ger + "/";
    EXPECT_EQ(a.GetPathRPS(), base + "Recibos");
    EXPECT_EQ(a.GetPathNFSe(), base + "Notas");
    EXPECT_EQ(a.GetPathCan(), base + "Can");
    EXPECT_EQ(a.GetPathEvento(), base + "Eventos");
    for (const char* sub : {"Recibos", "Notas", "Can", "Eventos"})
      EXPECT_TRUE(std::filesystem::is_directory(base + sub)) << sub;

    // A folder setting: the base folder rule of that folder and literal;
    // events hang off the notes' folder.
    const std::string notas = pasta / (literal ? "notas1" : "notas0");
    const std::string rps = pasta / (literal ? "rps1" : "rps0");
    a.SetPathNFSe(notas);
    a.SetPathRPS(rps);
    EXPECT_EQ(a.GetPathNFSe(), literal ? notas + "/Notas" : notas);
    EXPECT_EQ(a.GetPathEvento(), literal ? notas + "/Eventos" : notas);
    EXPECT_EQ(a.GetPathRPS(), literal ? rps + "/Recibos" : rps);
    EXPECT_TRUE(std::filesystem::is_directory(a.GetPathEvento()));
  }
}

TEST(PastasNFSe, WithoutAGeneralFolderTheDocumentFolderUnderTheHomeIsTheRoot) {
  TToolSandbox pasta("vero_nfse_cfg");
  VariavelAmbiente home("VERO_HOME", pasta.DirWithSlash());
  TVozuNFSeX nfse;
  TArquivosConfNFSe& a = nfse.Configuracoes().Arquivos();
  a.SetSepararPorCNPJ(true);
  EXPECT_EQ(a.GetPathRPS(0, "12.345.678/0001-95"), pasta / "Docs/12345678000195/Recibos");
  EXPECT_EQ(a.GetPathEvento(0, "12.345.678/0001-95"), pasta / "Docs/12345678000195/Eventos");
  EXPECT_TRUE(std::filesystem::is_directory(pasta / "Docs/12345678000195/Eventos"));
  EXPECT_EQ(a.GetIniTabServicos(), pasta / "TabServicos.ini");
  a.SetIniTabServicos("/outra/TabServicos.ini");
  EXPECT_EQ(a.GetIniTabServicos(), "/outra/TabServicos.ini");
}

}  // namespace
}  // namespace vero::documents::nfse
