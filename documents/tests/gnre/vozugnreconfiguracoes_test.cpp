// The GNRE configuration: defaults, the family keys in section "GNRe"
// written in their order and read back, the guide folder, and the built-in
// service-address table (both environments, both layout versions, every
// State sent to "PE") with the file that replaces it.

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "documents/core/dfe/RecursosDFe.h"
#include "documents/core/dfe/VozuDFe.h"
#include "documents/core/xml/VozuDFeException.h"
#include "documents/gnre/VozuGNREConfiguracoes.h"
#include "foundation/runtime/ArquivoComum.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/StringList.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::gnre {
namespace {

// The message of what the call raises; empty when it raises nothing.
template <typename F>
std::string Erro(F&& chamada) {
  // Only vero::rtl::Exception and what derives from it is caught; anything else passes through and
  // fails the test. An empty result means nothing was raised, so comparing it with a non-empty
  // message also proves that the call raised.
  try {
    chamada();
  } catch (const vero::rtl::Exception& e) {
    return e.Message();
  }
  return "";
}

// The least of the component the configuration needs: its tree and its
// model name for the address sections.
class TComponenteGNRE : public TVozuDFe {
 public:
  // The cast is unchecked. It holds because CreateConfiguracoes below builds a TConfiguracoesGNRE,
  // so the two must change together.
  TConfiguracoesGNRE& Conf() { return static_cast<TConfiguracoesGNRE&>(Configuracoes()); }
  std::string ObterNomeModeloDFe() override { return "GNRE"; }

 protected:
  std::unique_ptr<TConfiguracoes> CreateConfiguracoes() override {
    return std::make_unique<TConfiguracoesGNRE>(this);
  }
};

TEST(ConfiguracoesGNRE, ValoresIniciais) {
  TComponenteGNRE g;
  TConfiguracoesGNRE& c = g.Conf();
  EXPECT_EQ(c.SecaoIni(), "GNRe");
  EXPECT_EQ(c.WebServices().NomeRecursoServicos(), "VozuGNREServicos");
  EXPECT_EQ(c.Geral().VersaoDF(), TVersaoGNRE::ve100);
  EXPECT_FALSE(c.Arquivos().EmissaoPathGNRE());
  EXPECT_FALSE(c.Arquivos().SalvarApenasGNREProcessadas());
  EXPECT_EQ(c.Arquivos().PathGNRE(), "");
  EXPECT_EQ(c.Arquivos().PathArqTXT(), "");
  EXPECT_FALSE(c.Arquivos().SalvarTXT());
}

// The family's keys among the section's keys, in the order found.
std::string ChavesDaFamilia(const vero::rtl::TMemIniFile& ini) {
  // The outer loop runs over the section's own keys and the inner one over the family's names, so
  // the result follows the order of writing, not the order of the list. A section holding
  // PathGNRE, a foreign key and then VersaoDF would give "PathGNRE;VersaoDF;".
  vero::rtl::TStringList chaves;
  ini.ReadSection("GNRe", chaves);
  std::string r;
  for (int i = 0; i < chaves.Count(); ++i)
    for (const char* f : {"VersaoDF", "SalvarApenasGNREProcessadas", "EmissaoPathGNRE", "PathGNRE", "PathArqTXT",
                          "SalvarTXT"})
      if (chaves.Strings(i) == f) r += chaves.Strings(i) + ";";
  return r;
}

TEST(ConfiguracoesGNRE, ChavesDeUmaConfiguracaoNova) {
  TComponenteGNRE g;
  vero::rtl::TMemIniFile ini;
  // Both groups write into the same section of the same INI. Geral goes first, which is why
  // VersaoDF leads the expected string; swapping the two calls would move it to the end.
  g.Conf().Geral().GravarIni(ini);
  g.Conf().Arquivos().GravarIni(ini);
  EXPECT_EQ(ChavesDaFamilia(ini), "VersaoDF;SalvarApenasGNREProcessadas;EmissaoPathGNRE;PathGNRE;PathArqTXT;SalvarTXT;");
  const struct {
    const char* chave;
    const char* valor;
  } esperadas[] = {{"VersaoDF", "0"},  {"SalvarApenasGNREProcessadas", "0"}, {"EmissaoPathGNRE", "0"},
                   {"PathGNRE", ""},   {"PathArqTXT", ""},                   {"SalvarTXT", "0"}};
  // An empty path must still be written as a key. ValueExists tells an empty value from an absent
  // key, and the "?" default would show up in the comparison if the key were not there.
  for (const auto& e : esperadas) {
    EXPECT_TRUE(ini.ValueExists("GNRe", e.chave)) << e.chave;
    EXPECT_EQ(ini.ReadString("GNRe", e.chave, "?"), e.valor) << e.chave;
  }
}

TEST(ConfiguracoesGNRE, ChavesLidasDeVoltaOuMantidas) {
  vero::rtl::TMemIniFile ini;
  // Every value here differs from the initial one, so a key that was not read would show. The
  // version is stored as a number: "0" is what a new configuration writes for ve100, and "1" is
  // read back as ve200.
  ini.WriteString("GNRe", "VersaoDF", "1");
  ini.WriteString("GNRe", "SalvarApenasGNREProcessadas", "1");
  ini.WriteString("GNRe", "EmissaoPathGNRE", "1");
  ini.WriteString("GNRe", "PathGNRE", "/dados/gnre");
  ini.WriteString("GNRe", "PathArqTXT", "/dados/txt");
  ini.WriteString("GNRe", "SalvarTXT", "1");

  TComponenteGNRE g;
  TConfiguracoesGNRE& c = g.Conf();
  c.Geral().LerIni(ini);
  c.Arquivos().LerIni(ini);
  EXPECT_EQ(c.Geral().VersaoDF(), TVersaoGNRE::ve200);
  EXPECT_TRUE(c.Arquivos().SalvarApenasGNREProcessadas());
  EXPECT_TRUE(c.Arquivos().EmissaoPathGNRE());
  EXPECT_EQ(c.Arquivos().PathGNRE(), "/dados/gnre");
  EXPECT_EQ(c.Arquivos().PathArqTXT(), "/dados/txt");
  EXPECT_TRUE(c.Arquivos().SalvarTXT());

  // Without the keys every value stays.
  vero::rtl::TMemIniFile vazio;
  // The same component is read again, so the values kept are those of the first INI and not the
  // defaults: SalvarTXT stays true although a new configuration starts with false.
  c.Geral().LerIni(vazio);
  c.Arquivos().LerIni(vazio);
  EXPECT_EQ(c.Geral().VersaoDF(), TVersaoGNRE::ve200);
  EXPECT_TRUE(c.Arquivos().SalvarTXT());
  EXPECT_EQ(c.Arquivos().PathArqTXT(), "/dados/txt");

  // The version is kept as read, with no range check.
  vero::rtl::TMemIniFile fora;
  fora.WriteString("GNRe", "VersaoDF", "7");
  c.Geral().LerIni(fora);
  EXPECT_EQ(static_cast<int>(c.Geral().VersaoDF()), 7);
}

TEST(ConfiguracoesGNRE, PastaDasGuiasSobPathGNRE) {
  // Declared before the component, so it is destroyed after it: the folder outlives the
  // configuration that points into it.
  vero::testsupport::TToolSandbox caixa{"vero-gnre-conf"};
  TComponenteGNRE g;
  TArquivosConfGNRE& a = g.Conf().Arquivos();
  a.SetPathGNRE(caixa.Path("guias"));
  a.SetSepararPorCNPJ(true);
  a.SetSepararPorModelo(true);
  // The CNPJ is given with its punctuation, and only the digits reach the path:
  // "11.222.333/0001-81" becomes the folder 11222333000181, with the model's folder GNRE below it.
  const std::string pasta = a.GetPathGNRE(0, "11.222.333/0001-81");
  EXPECT_EQ(vero::rtl::ExcludeTrailingPathDelimiter(pasta), caixa.Path("guias/11222333000181/GNRE"));
  // Nothing in the test creates this folder, so asking for the path must also have made it.
  EXPECT_TRUE(vero::rtl::DirectoryExists(pasta));
}

// The hosts end without a slash because each path in the table test starts with one; the expected
// address is the plain concatenation of the two.
const char* const kHostProducao = "https://www.gnre.pe.gov.br:444";
const char* const kHostHomologacao = "https://www.testegnre.pe.gov.br:444";

TEST(ConfiguracoesGNRE, TabelaEmbutidaComOsDoisAmbientesEAsDuasVersoes) {
  TComponenteGNRE g;
  const struct {
    const char* servico;
    const char* caminho;
  } servicos[] = {
      {"GNRERecepcao", "/gnreWS/services/GnreLoteRecepcao"},
      {"GNRERetRecepcao", "/gnreWS/services/GnreResultadoLote"},
      {"GNREConsultaConfigUF", "/gnreWS/services/GnreConfigUF"},
  };
  for (bool homologacao : {false, true})
    for (const auto& s : servicos)
      for (double versao : {1.0, 2.0}) {
        // The version goes in as the one asked for and is compared again after the call. The copy
        // keeps the loop's value intact, so the last check shows that 2.0 was answered by the 2.0
        // entry and not by the 1.0 one. The loops make 2 x 3 x 2 = 12 lookups.
        double achada = versao;
        std::string url;
        g.ObterParamsServico("GNRE", "PE", homologacao, s.servico, achada, url);
        EXPECT_EQ(url, std::string(homologacao ? kHostHomologacao : kHostProducao) + s.caminho)
            << s.servico << " " << versao;
        EXPECT_EQ(achada, versao) << s.servico;
      }
  // Only "PE" has sections: another State is not served by this table.
  EXPECT_EQ(Erro([&] { g.ObterURLServico("GNRE", "SP", false, "GNRERecepcao", 1.0); }),
            "Sessão \"GNRE_SP_P\", não encontrada no arquivo \"VozuGNREServicos\"");
  // rfind with start position 0 can only match at the very beginning, so a result of 0 means the
  // resource starts with this text.
  EXPECT_EQ(LerRecurso("VozuGNREServicos").rfind(";;;;;;;;;;;;;; ENDERECOS DA GNRE ;;;;;;;;;;;;;;;;", 0), 0u);
}

TEST(ConfiguracoesGNRE, ArquivoDeEnderecosSubstituiATabela) {
  vero::testsupport::TToolSandbox caixa{"vero-gnre-conf"};
  TComponenteGNRE g;
  // The file's key is spelled "Gnre..." while the lookup asks for "GNRE...", so the match must
  // ignore case. Version 1.0 is looked up under the suffix "_1.00".
  g.Conf().Arquivos().SetIniServicos(caixa.Write(
      "gnre.ini", "[GNRE_PE_H]\r\nGnreConsultaConfigUF_1.00=http://127.0.0.1:8999/gnreWS/services/GnreConfigUF\r\n"));
  EXPECT_EQ(g.ObterURLServico("GNRE", "PE", true, "GNREConsultaConfigUF", 1.0),
            "http://127.0.0.1:8999/gnreWS/services/GnreConfigUF");
}

// The file is the user's: a pipe or a file above the program's limit is
// refused, never waited on or taken whole.
TEST(ConfiguracoesGNRE, ArquivoDeEnderecosSoComumEDeTamanhoLimitado) {
  vero::testsupport::TToolSandbox caixa{"vero-gnre-conf"};
  const std::string fila = caixa.Path("fila.ini");
  // No process ever writes to this pipe, so a plain blocking open for reading would hang the test.
  // The refusal therefore has to come from looking at the kind of file first.
  ASSERT_EQ(::mkfifo(fila.c_str(), 0600), 0);
  {
    TComponenteGNRE g;
    g.Conf().Arquivos().SetIniServicos(fila);
    EXPECT_EQ(Erro([&] { g.ObterURLServico("GNRE", "PE", true, "GNRERecepcao", 1.0); }),
              "Arquivo " + fila + " não é um arquivo comum");
  }

  // The 200 semicolons form an INI comment line. They push the file well past 64 bytes and leave
  // its address entry valid, so the same file can be read at the end of the test.
  const std::string grande = caixa.Write(
      "grande.ini", "[GNRE_PE_H]\r\nGnreRecepcao_1.00=http://127.0.0.1:8999/gnreWS/services/GnreLoteRecepcao\r\n" +
                        std::string(200, ';') + "\r\n");
  // The limit belongs to the whole process and not to one component, so it has to be put back on
  // every way out; otherwise later tests would read their files under 64 bytes. The catch block
  // covers exceptions that Erro lets through.
  vero::rtl::DefinirLimiteArquivoComum(64);
  try {
    TComponenteGNRE g;
    g.Conf().Arquivos().SetIniServicos(grande);
    EXPECT_EQ(Erro([&] { g.ObterURLServico("GNRE", "PE", true, "GNRERecepcao", 1.0); }),
              "Arquivo " + grande + " excede o tamanho máximo de 64 bytes (TamanhoMaximoArquivo)");
  } catch (...) {
    vero::rtl::DefinirLimiteArquivoComum(0);
    throw;
  }
  vero::rtl::DefinirLimiteArquivoComum(0);
  // A new component starts without anything the refused one held. With the limit set back through
  // 0, the file refused above now yields its address.
  TComponenteGNRE g;
  g.Conf().Arquivos().SetIniServicos(grande);
  EXPECT_EQ(g.ObterURLServico("GNRE", "PE", true, "GNRERecepcao", 1.0),
            "http://127.0.0.1:8999/gnreWS/services/GnreLoteRecepcao");
}

}  // namespace
}  // namespace vero::documents::gnre
