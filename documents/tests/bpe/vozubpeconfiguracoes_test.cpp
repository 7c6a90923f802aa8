// The BP-e configuration: defaults and model codes, the family keys in
// section "BPe" written in their order and read back, the folders of
// tickets and events, and the built-in service-address table with its
// redirections, which a file of addresses replaces.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "documents/bpe/VozuBPeConfiguracoes.h"
#include "documents/core/dfe/RecursosDFe.h"
#include "documents/core/dfe/VozuDFe.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/StringList.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::bpe {
namespace {

// A document component whose tree is the BP-e one.
class TComponenteBPe : public TVozuDFe {
 public:
  TConfiguracoesBPe& Conf() { return static_cast<TConfiguracoesBPe&>(Configuracoes()); }

 protected:
  std::unique_ptr<TConfiguracoes> CreateConfiguracoes() override {
    return std::make_unique<TConfiguracoesBPe>(this);
  }
};

TEST(ConfiguracoesBPe, ValoresIniciais) {
  TComponenteBPe c;
  TConfiguracoesBPe& conf = c.Conf();
  EXPECT_EQ(conf.SecaoIni(), "BPe");
  EXPECT_EQ(conf.WebServices().NomeRecursoServicos(), "ZizaRArEvivezez");
  EXPECT_EQ(conf.Geral().ModeloDF(), TModeloBPe::moBPe);
  EXPECT_EQ(conf.Geral().ModeloDFCodigo(), 63);
  EXPECT_EQ(conf.Geral().VersaoDF(), TVersaoBPe::ve100);
  EXPECT_FALSE(conf.Arquivos().EmissaoPathBPe());
  EXPECT_FALSE(conf.Arquivos().SalvarEvento());
  EXPECT_FALSE(conf.Arquivos().SalvarApenasBPeProcessadas());
  EXPECT_FALSE(conf.Arquivos().NormatizarMunicipios());
  EXPECT_EQ(conf.Arquivos().PathBPe(), "");
  EXPECT_EQ(conf.Arquivos().PathEvento(), "");
  EXPECT_EQ(conf.Arquivos().PathArquivoMunicipios(), "");
}

// Every model has code 63; the TA model too, though it has no code text.
TEST(ConfiguracoesBPe, CodigoDoModeloSegueOModelo) {
  TComponenteBPe c;
  TGeralConfBPe& g = c.Conf().Geral();
  const struct {
    TModeloBPe modelo;
    int32_t codigo;
  } casos[] = {{TModeloBPe::moBPeTM, 63}, {TModeloBPe::moBPeTA, 63}, {TModeloBPe::moBPe, 63}};
  for (const auto& caso : casos) {
    g.SetModeloDF(caso.modelo);
    EXPECT_EQ(g.ModeloDF(), caso.modelo);
    EXPECT_EQ(g.ModeloDFCodigo(), caso.codigo) << static_cast<int>(caso.modelo);
  }
}

TEST(ConfiguracoesBPe, ChavesDaFamiliaNaOrdemEDeVolta) {
  TComponenteBPe origem;
  TConfiguracoesBPe& c = origem.Conf();
  c.Geral().SetModeloDF(TModeloBPe::moBPeTM);
  c.Arquivos().SetSalvarEvento(true);
  c.Arquivos().SetSalvarApenasBPeProcessadas(true);
  c.Arquivos().SetEmissaoPathBPe(true);
  c.Arquivos().SetNormatizarMunicipios(true);
  c.Arquivos().SetPathBPe("/dados/bpe");
  c.Arquivos().SetPathEvento("/dados/eventos");
  c.Arquivos().SetPathArquivoMunicipios("/dados/municipios");
  vero::rtl::TMemIniFile ini;
  c.Geral().GravarIni(ini);
  c.Arquivos().GravarIni(ini);

  vero::rtl::TStringList chaves;
  ini.ReadSection("BPe", chaves);
  // The shared keys share the section; the family's come in their order.
  std::string familia;
  for (int i = 0; i < chaves.Count(); ++i) {
    const std::string k = chaves.Strings(i);
    for (const char* f : {"ModeloDF", "VersaoDF", "SalvarEvento", "SalvarApenasBPeProcessadas", "EmissaoPathBPe",
                          "NormatizarMunicipios", "PathBPe", "PathEvento", "PathArquivoMunicipios"})
      if (k == f) familia += k + "\n";
  }
  EXPECT_EQ(familia, "ModeloDF\nVersaoDF\nSalvarEvento\nSalvarApenasBPeProcessadas\nEmissaoPathBPe\n"
                     "NormatizarMunicipios\nPathBPe\nPathEvento\nPathArquivoMunicipios\n");
  EXPECT_EQ(ini.ReadString("BPe", "ModeloDF", ""), "1");
  EXPECT_EQ(ini.ReadString("BPe", "VersaoDF", ""), "0");
  EXPECT_EQ(ini.ReadString("BPe", "PathBPe", ""), "/dados/bpe");

  TComponenteBPe destino;
  TConfiguracoesBPe& d = destino.Conf();
  d.Geral().LerIni(ini);
  d.Arquivos().LerIni(ini);
  EXPECT_EQ(d.Geral().ModeloDF(), TModeloBPe::moBPeTM);
  EXPECT_EQ(d.Geral().ModeloDFCodigo(), 63);
  EXPECT_TRUE(d.Arquivos().SalvarEvento());
  EXPECT_TRUE(d.Arquivos().SalvarApenasBPeProcessadas());
  EXPECT_TRUE(d.Arquivos().EmissaoPathBPe());
  EXPECT_TRUE(d.Arquivos().NormatizarMunicipios());
  EXPECT_EQ(d.Arquivos().PathBPe(), "/dados/bpe");
  EXPECT_EQ(d.Arquivos().PathEvento(), "/dados/eventos");
  EXPECT_EQ(d.Arquivos().PathArquivoMunicipios(), "/dados/municipios");

  // An INI without the family keys leaves every setting as it was.
  vero::rtl::TMemIniFile semChaves;
  d.Geral().LerIni(semChaves);
  d.Arquivos().LerIni(semChaves);
  EXPECT_EQ(d.Geral().ModeloDF(), TModeloBPe::moBPeTM);
  EXPECT_TRUE(d.Arquivos().SalvarEvento());
  EXPECT_EQ(d.Arquivos().PathEvento(), "/dados/eventos");

  // The TA model read from a file gets its code too.
  vero::rtl::TMemIniFile ta;
  ta.LoadFromText("[BPe]\nModeloDF=2\n");
  d.Geral().LerIni(ta);
  EXPECT_EQ(d.Geral().ModeloDF(), TModeloBPe::moBPeTA);
  EXPECT_EQ(d.Geral().ModeloDFCodigo(), 63);
}

TEST(ConfiguracoesBPe, PastasDeBilhetesEEventos) {
  vero::testsupport::TToolSandbox caixa{"vero-bpe-conf"};
  TComponenteBPe c;
  TArquivosConfBPe& a = c.Conf().Arquivos();
  a.SetSepararPorModelo(true);
  a.SetPathBPe(caixa.Path("bilhetes"));
  const std::string tm = a.GetPathBPe(0, "11222333000181", "", true);
  EXPECT_NE(tm.find("/BPeTM"), std::string::npos) << tm;
  const std::string bpe = a.GetPathBPe(0, "11222333000181", "", false);
  EXPECT_NE(bpe.find("/BPe"), std::string::npos) << bpe;
  EXPECT_EQ(bpe.find("/BPeTM"), std::string::npos) << bpe;

  a.SetPathEvento(caixa.Path("eventos"));
  a.SetAdicionarLiteral(true);
  const std::string com = a.GetPathEvento(VozuDFeConversao::TVozuTipoEvento::teCancelamento, "11222333000181");
  EXPECT_EQ(vero::rtl::ExtractFileName(vero::rtl::ExcludeTrailingPathDelimiter(com)), "Cancelamento") << com;
  EXPECT_TRUE(vero::rtl::DirectoryExists(com));
  a.SetAdicionarLiteral(false);
  const std::string sem = a.GetPathEvento(VozuDFeConversao::TVozuTipoEvento::teCancelamento, "11222333000181");
  EXPECT_EQ(sem.find("Cancelamento"), std::string::npos) << sem;
  EXPECT_TRUE(vero::rtl::DirectoryExists(sem));
}

constexpr const char* cSVRSP = "https://bpe.svrs.rs.gov.br/ws/";
constexpr const char* cSVRSH = "https://bpe-homologacao.svrs.rs.gov.br/ws/";

// The built-in table by model, UF or server, environment and key, through
// its redirections.
TEST(ConfiguracoesBPe, TabelaEmbutidaESeusRedirecionamentos) {
  TComponenteBPe c;
  c.Conf().Arquivos().SetIniServicos("/nao/existe/ZizaRArEvivezez.ini");
  const std::string statusP = std::string(cSVRSP) + "bpeStatusServico/bpeStatusServico.asmx";
  const std::string statusH = std::string(cSVRSH) + "bpeStatusServico/bpeStatusServico.asmx";
  const struct {
    const char* modelo;
    const char* uf;
    bool homologacao;
    const char* chave;
    std::string url;
  } casos[] = {
      {"BPe", "AC", false, "BPeStatusServico", statusP},
      {"BPe", "RS", true, "BPeStatusServico", statusH},
      {"BPe", "TO", true, "BPeRecepcao", std::string(cSVRSH) + "bpeRecepcao/bpeRecepcao.asmx"},
      {"BPe", "BA", false, "BPeConsultaProtocolo", std::string(cSVRSP) + "bpeConsulta/bpeConsulta.asmx"},
      {"BPe", "GO", false, "BPeRecepcaoEvento", std::string(cSVRSP) + "bpeRecepcaoEvento/bpeRecepcaoEvento.asmx"},
      // MA and PA go to SVAN, which goes to SVRS.
      {"BPe", "MA", false, "BPeStatusServico", statusP},
      {"BPe", "PA", true, "BPeStatusServico", statusH},
      {"BPe", "SVAN", true, "BPeStatusServico", statusH},
      {"BPe", "SVRS", false, "BPeRecepcaoTA", std::string(cSVRSP) + "bpeRecepcaoTA/bpeRecepcaoTA.asmx"},
      {"BPe", "SVRS", false, "URL-QRCode", "https://dfe-portal.svrs.rs.gov.br/bpe/qrCode"},
      // PB is served by SVRS and keeps its own portal.
      {"BPe", "PB", false, "BPeStatusServico", statusP},
      {"BPe", "PB", false, "URL-QRCode", "https://www.receita.pb.gov.br/bpe/qrcode"},
      // The States with their own authoriser.
      {"BPe", "SP", false, "BPeStatusServico", "https://bpe.fazenda.sp.gov.br/BPeWS/BPeStatusServico.asmx"},
      {"BPe", "MG", true, "BPeRecepcao", "https://hbpe.fazenda.mg.gov.br/bpe/services/BPeRecepcao"},
      {"BPe", "PR", false, "BPeRecepcaoTM", "https://bpe.fazenda.pr.gov.br/bpe/BPeRecepcaoTM"},
      // The metropolitan model names a BPe section.
      {"BPeTM", "SP", false, "BPeStatusServico", "https://bpe.fazenda.sp.gov.br/BPeWS/BPeStatusServico.asmx"},
      {"BPeTM", "MS", true, "BPeRecepcaoTM", "https://hom.bpe.fazenda.ms.gov.br/ws/BPeRecepcaoTM"},
      {"BPeTM", "PB", false, "URL-QRCode", "https://www.receita.pb.gov.br/bpe/qrcode"},
      {"BPeTM", "MA", false, "BPeRecepcaoTM", std::string(cSVRSP) + "bpeRecepcaoTM/bpeRecepcaoTM.asmx"},
      {"BPeTM", "RJ", true, "BPeStatusServico", statusH},
      {"BPeTM", "SVRS", false, "BPeStatusServico", statusP},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(c.ObterURLServico(caso.modelo, caso.uf, caso.homologacao, caso.chave, 1.0), caso.url)
        << caso.modelo << " " << caso.uf << " " << caso.homologacao << " " << caso.chave;

  // The contingency and national sections list the services without an
  // address: asking for one names the section reached.
  for (const char* servidor : {"SVC-AN", "SVC-RS", "AN"})
    for (const char* modelo : {"BPe", "BPeTM"}) {
      std::string erro = "(nothing raised)";
      try {
        c.ObterURLServico(modelo, servidor, false, "BPeStatusServico", 1.0);
      } catch (const std::exception& e) {
        erro = e.what();
      }
      EXPECT_EQ(erro, std::string("URL para o serviço \"BPeStatusServico\" não encontrada na sessão \"BPe_") +
                          servidor + "_P\" no arquivo \"ZizaRArEvivezez\"")
          << modelo;
    }

  // Every section of both models, States and servers, both environments.
  vero::rtl::TMemIniFile tabela;
  tabela.LoadFromText(LerRecurso("ZizaRArEvivezez"));
  int secoes = 0;
  for (const char* modelo : {"BPe", "BPeTM"})
    for (const char* uf : {"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA", "PB",
                           "PE", "PI", "PR", "RJ", "RN", "RO", "RS", "RR", "SC", "SE", "SP", "TO", "SVAN", "SVRS",
                           "SVC-AN", "SVC-RS", "AN"})
      for (const char* amb : {"P", "H"}) {
        const std::string secao = std::string(modelo) + "_" + uf + "_" + amb;
        EXPECT_TRUE(tabela.SectionExists(secao)) << secao;
        ++secoes;
      }
  EXPECT_EQ(secoes, 128);
  vero::rtl::TStringList todas;
  tabela.ReadSections(todas);
  EXPECT_EQ(todas.Count(), 128);
}

TEST(ConfiguracoesBPe, ArquivoDeEnderecosSubstituiATabela) {
  vero::testsupport::TToolSandbox caixa{"vero-bpe-conf"};
  TComponenteBPe c;
  c.Conf().Arquivos().SetIniServicos(caixa.Write(
      "enderecos.ini", "[BPe_AC_H]\r\nUsar=BPe_LOCAL_H\r\n[BPe_LOCAL_H]\r\n"
                       "BPeStatusServico_1.00=https://127.0.0.1:8999/ws/BPeStatusServico.asmx\r\n"));
  EXPECT_EQ(c.ObterURLServico("BPe", "AC", true, "BPeStatusServico", 1.0),
            "https://127.0.0.1:8999/ws/BPeStatusServico.asmx");
  // The built-in sections are gone with it.
  EXPECT_ANY_THROW(c.ObterURLServico("BPe", "SP", true, "BPeStatusServico", 1.0));
}

}  // namespace
}  // namespace vero::documents::bpe
