// The built-in services table against the INI reader's own reading of the
// shipped file, and a services file of the user's read over the table: a
// key it sets wins, a city it adds is found, a city it leaves out still
// comes from the table, a file that cannot be read fails the look-up.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "documents/nfse/RecursosNFSe.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/VozuNFSeXParametros.h"
#include "documents/tests/nfse/ProvedorFalso.h"
#include "foundation/runtime/ArquivoComum.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/StringList.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse {
namespace {

using testes::TProvedorFalso;
using vero::testsupport::TToolSandbox;

// The file the table is made from, as the repository holds it.
std::string TextoDoArquivo() {
  std::ifstream in(std::string(VERO_TESTDATA_DIR) + "/../documents/nfse/recursos/VozuNFSeXServicos.ini",
                   std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> Itens(const vero::rtl::TStringList& l) {
  std::vector<std::string> v;
  for (int i = 0; i < l.Count(); ++i) v.push_back(l[i]);
  return v;
}

std::string Minusculas(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

TEST(TabelaServicos, EverySectionAndKeyReadsAsTheIniReaderReadsTheShippedFile) {
  const std::string texto = TextoDoArquivo();
  ASSERT_GT(texto.size(), 100000u);
  EXPECT_TRUE(TabelaServicosNFSe().Texto() == texto);

  vero::rtl::TMemIniFile arquivo;
  arquivo.LoadFromText(texto);
  vero::rtl::TMemIniFile tabela;
  tabela.SetTabela(&TabelaServicosNFSe());

  vero::rtl::TStringList secoesArquivo, secoesTabela;
  arquivo.ReadSections(secoesArquivo);
  tabela.ReadSections(secoesTabela);
  ASSERT_EQ(Itens(secoesTabela), Itens(secoesArquivo));
  ASSERT_GT(secoesArquivo.Count(), 5000);

  size_t chaves = 0;
  for (const std::string& secao : Itens(secoesArquivo)) {
    SCOPED_TRACE(secao);
    EXPECT_EQ(tabela.SectionExists(secao), arquivo.SectionExists(secao));
    EXPECT_TRUE(tabela.SectionExists(Minusculas(secao)) == arquivo.SectionExists(secao));
    vero::rtl::TStringList a, t;
    arquivo.ReadSection(secao, a);
    tabela.ReadSection(secao, t);
    ASSERT_EQ(Itens(t), Itens(a));
    arquivo.ReadSectionValues(secao, a);
    tabela.ReadSectionValues(secao, t);
    EXPECT_EQ(Itens(t), Itens(a));
    vero::rtl::TStringList nomes;
    arquivo.ReadSection(secao, nomes);
    for (const std::string& chave : Itens(nomes)) {
      ++chaves;
      std::string valor;
      ASSERT_TRUE(tabela.TryReadString(secao, chave, valor)) << chave;
      EXPECT_EQ(valor, arquivo.ReadString(secao, chave, "?")) << chave;
      // Names are found whatever their case, and a longer name is not.
      EXPECT_EQ(tabela.ReadString(Minusculas(secao), Minusculas(chave), "?"), valor) << chave;
      EXPECT_FALSE(tabela.ValueExists(secao, chave + "0")) << chave;
    }
    EXPECT_FALSE(tabela.SectionExists(secao + "0"));
  }
  EXPECT_GT(chaves, 15000u);
}

// Names around the ends of the sorted order and between neighbours.
TEST(TabelaServicos, NamesTheFileDoesNotHoldAreNotFound) {
  vero::rtl::TMemIniFile tabela;
  tabela.SetTabela(&TabelaServicosNFSe());
  for (const char* secao : {"", "0", "0000000", "9999999", "zzzzzzzz", "1100014", "Ginfes ", " Ginfes", "Ginfe",
                            "[Ginfes]", ";Ginfes"}) {
    SCOPED_TRACE(secao);
    EXPECT_FALSE(tabela.SectionExists(secao));
    EXPECT_EQ(tabela.ReadString(secao, "Nome", "nada"), "nada");
  }
  EXPECT_EQ(tabela.ReadString("3549904", "", "nada"), "nada");
  EXPECT_EQ(tabela.ReadString("3549904", "Nom", "nada"), "nada");
  EXPECT_EQ(tabela.ReadString("3549904", "Nomes", "nada"), "nada");
  EXPECT_EQ(tabela.ReadString("3549904", "NOME", "nada"), "São José dos Campos");
}

// The user's file: one key of a city replaced, one emptied, a city added.
const char kArquivoUsuario[] =
    "; the user's own addresses\r\n"
    "[2304400]\r\n"
    "ProRecepcionar=http://127.0.0.1:1/fortaleza/producao\r\n"
    "[3549904]\r\n"
    "HomRecepcionar=\r\n"
    "[9900001]\r\n"
    "Nome=Cidade Nova\r\n"
    "UF=CE\r\n"
    "Provedor=Ginfes\r\n"
    "Versao=2.04\r\n";

TEST(TabelaServicos, TheUsersFileLiesOverTheTableKeyByKey) {
  vero::rtl::TMemIniFile ini;
  ini.LoadFromText(kArquivoUsuario);
  ini.SetTabela(&TabelaServicosNFSe());
  struct Caso {
    const char* Secao;
    const char* Chave;
    const char* Esperado;  // nullptr: absent
  };
  const Caso casos[] = {
      {"2304400", "ProRecepcionar", "http://127.0.0.1:1/fortaleza/producao"},  // the file's key wins
      {"2304400", "Nome", "Fortaleza"},                                        // the rest from the table
      {"2304400", "Provedor", "Ginfes"},
      {"3549904", "HomRecepcionar", ""},  // an empty key of the file wins too
      {"3549904", "ProRecepcionar", "https://notajoseense.sjc.sp.gov.br/notafiscal-ws/NotaFiscalSoap"},
      {"9900001", "Nome", "Cidade Nova"},  // a city only the file has
      {"9900001", "ProRecepcionar", nullptr},
      {"Ginfes", "Versao", "1.00"},     // a section only the table has
      {"3550308", "UF", "SP"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.Secao) + "/" + c.Chave);
    std::string valor;
    ASSERT_EQ(ini.TryReadString(c.Secao, c.Chave, valor), c.Esperado != nullptr);
    if (c.Esperado) {
      EXPECT_EQ(valor, c.Esperado);
    }
    EXPECT_EQ(ini.ValueExists(c.Secao, c.Chave), c.Esperado != nullptr);
  }

  vero::rtl::TStringList l;
  ini.ReadSection("2304400", l);
  EXPECT_EQ(Itens(l), (std::vector<std::string>{"ProRecepcionar", "Nome", "UF", "Provedor"}));
  ini.ReadSectionValues("3549904", l);
  EXPECT_EQ(Itens(l), (std::vector<std::string>{
                          "HomRecepcionar=", "Nome=São José dos Campos", "UF=SP", "Provedor=DSF",
                          "ProRecepcionar=https://notajoseense.sjc.sp.gov.br/notafiscal-ws/NotaFiscalSoap"}));
  // Each section once: the file's first, then the table's others.
  ini.ReadSections(l);
  const std::vector<std::string> secoes = Itens(l);
  ASSERT_GE(secoes.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(secoes.begin(), secoes.begin() + 3),
            (std::vector<std::string>{"2304400", "3549904", "9900001"}));
  EXPECT_EQ(secoes.size(), TabelaServicosNFSe().Secoes() + 1);
  EXPECT_EQ(std::count(secoes.begin(), secoes.end(), "3549904"), 1);
  // The text and the file stay the file's own lines.
  EXPECT_EQ(ini.GetText().find("Fortaleza"), std::string::npos);
}

struct Componente {
  TVozuNFSeX nfse;
  std::vector<TnfseProvedor> pedidos;

  explicit Componente(const std::string& ini) {
    nfse.Configuracoes().Arquivos().SetIniServicos(ini);
    nfse.FabricaProvedor = [this](TVozuNFSeX&, TnfseProvedor p, TVersaoNFSe, bool) {
      pedidos.push_back(p);
      return std::make_unique<TProvedorFalso>();
    };
  }
  TGeralConfNFSe& Geral() { return nfse.Configuracoes().Geral(); }
};

TEST(TabelaServicos, TheCityLookUpReadsTheUsersFileOverTheTable) {
  TToolSandbox pasta("vero_nfse_tabela");
  const std::string arquivo = pasta.Write("servicos.ini", kArquivoUsuario);
  struct Caso {
    int32_t Codigo;
    const char* xMunicipio;
    const char* xUF;
    TnfseProvedor Provedor;
    TVersaoNFSe Versao;
  };
  const Caso casos[] = {
      {2304400, "Fortaleza", "CE", TnfseProvedor::proGinfes, TVersaoNFSe::ve100},
      {9900001, "Cidade Nova", "CE", TnfseProvedor::proGinfes, TVersaoNFSe::ve204},
      // Not in the file at all: the table's city.
      {3549904, "São José dos Campos", "SP", TnfseProvedor::proDSF, TVersaoNFSe::ve100},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Codigo);
    Componente comp(arquivo);
    comp.Geral().SetCodigoMunicipio(c.Codigo);
    EXPECT_EQ(comp.Geral().xMunicipio(), c.xMunicipio);
    EXPECT_EQ(comp.Geral().xUF(), c.xUF);
    EXPECT_EQ(comp.Geral().Provedor(), c.Provedor);
    EXPECT_EQ(comp.Geral().Versao(), c.Versao);
    ASSERT_EQ(comp.pedidos.size(), 1u);
    // Only the user's file is in the settings' text.
    EXPECT_EQ(comp.nfse.Configuracoes().WebServices().Params().Text().find("Campos"), std::string::npos);
  }
  Componente comp(arquivo);
  comp.Geral().SetCodigoMunicipio(3549904);
  EXPECT_EQ(comp.Geral().PIniParams().ReadString("3549904", "HomRecepcionar", "?"), "");
  EXPECT_EQ(comp.Geral().PIniParams().ReadString("3549904", "ProRecepcionar", ""),
            "https://notajoseense.sjc.sp.gov.br/notafiscal-ws/NotaFiscalSoap");
}

// The real provider of a city takes the address the user's file gives it
// and the table's for the other environment.
TEST(TabelaServicos, TheProviderLoadsTheUsersAddressOverTheTable) {
  TToolSandbox pasta("vero_nfse_tabela");
  pasta.Write("servicos.ini",
              "[2304400]\r\nProRecepcionar=http://127.0.0.1:1/fortaleza/producao\r\n"
              "[Ginfes]\r\nHomRecepcionar=http://127.0.0.1:1/ginfes/homologacao\r\n");
  TVozuNFSeX nfse;
  nfse.Configuracoes().Arquivos().SetIniServicos(pasta / "servicos.ini");
  nfse.Configuracoes().Geral().SetCodigoMunicipio(2304400);
  ASSERT_NE(nfse.Provider(), nullptr);
  const TConfigWebServices& ws = nfse.Provider()->GetConfigWebServices();
  EXPECT_EQ(ws.Producao.Recepcionar, "http://127.0.0.1:1/fortaleza/producao");
  EXPECT_EQ(ws.Producao.CancelarNFSe, "http://127.0.0.1:1/fortaleza/producao");
  EXPECT_EQ(ws.Homologacao.Recepcionar, "http://127.0.0.1:1/ginfes/homologacao");
  EXPECT_EQ(nfse.Configuracoes().Geral().xMunicipio(), "Fortaleza");
}

// Without a file of the user's the component's city list is the table;
// with one it is that file, as the window shows it.
TEST(TabelaServicos, TheComponentsServicesIniIsTheUsersFileOrElseTheTable) {
  TToolSandbox pasta("vero_nfse_tabela");
  TVozuNFSeX nfse;
  nfse.Configuracoes().Arquivos().SetIniServicos(pasta / "nenhum.ini");
  nfse.LerIniServicos(false);
  vero::rtl::TStringList secoes;
  nfse.IniServicos().ReadSections(secoes);
  EXPECT_EQ(static_cast<size_t>(secoes.Count()), TabelaServicosNFSe().Secoes());
  EXPECT_EQ(nfse.IniServicos().ReadString("3549904", "Provedor", ""), "DSF");

  nfse.Configuracoes().Arquivos().SetIniServicos(pasta.Write("servicos.ini", kArquivoUsuario));
  nfse.Configuracoes().WebServices().Params().Clear();
  nfse.RecarregarIniServicos();
  nfse.IniServicos().ReadSections(secoes);
  EXPECT_EQ(Itens(secoes), (std::vector<std::string>{"2304400", "3549904", "9900001"}));
}

// A services file that cannot be read fails the look-up with the reader's
// text; the component keeps the provider it had.
TEST(TabelaServicos, AnUnreadableUsersFileFailsTheLookUp) {
  TToolSandbox pasta("vero_nfse_tabela");
  const std::string fila = pasta / "fila.ini";
  ASSERT_EQ(::mkfifo(fila.c_str(), 0600), 0);
  const std::string grande = pasta.Write("grande.ini", std::string(kArquivoUsuario));
  struct Caso {
    std::string Arquivo;
    size_t Limite;
    std::string Mensagem;
  };
  const Caso casos[] = {
      {fila, 0, "Arquivo " + fila + " não é um arquivo comum"},
      {grande, 16, "excede o tamanho máximo de 16"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Arquivo);
    Componente comp(pasta / "nenhum.ini");
    comp.Geral().SetCodigoMunicipio(3549904);
    IVozuNFSeXProvider* anterior = comp.nfse.Provider();
    ASSERT_NE(anterior, nullptr);
    comp.nfse.Configuracoes().Arquivos().SetIniServicos(c.Arquivo);
    vero::rtl::DefinirLimiteArquivoComum(c.Limite);
    try {
      comp.Geral().SetCodigoMunicipio(2304400);
      ADD_FAILURE() << "no exception";
    } catch (const vero::rtl::Exception& e) {
      EXPECT_NE(e.Message().find(c.Mensagem), std::string::npos) << e.Message();
    }
    vero::rtl::DefinirLimiteArquivoComum(0);
    EXPECT_EQ(comp.nfse.Provider(), anterior);
    EXPECT_EQ(comp.Geral().xMunicipio(), "São José dos Campos");
    EXPECT_EQ(comp.pedidos.size(), 1u);
  }
}

}  // namespace
}  // namespace vero::documents::nfse
