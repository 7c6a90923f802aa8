// The CT-e configuration tree: defaults, the model codes, the INI section
// "CTe", the file folders and the built-in table of service addresses.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "documents/core/dfe/RecursosDFe.h"
#include "documents/cte/CTeClass.h"
#include "documents/cte/ViriZIr.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/StringList.h"
#include "foundation/text/VozuUtilBase.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::cte {
namespace {

using vkteConversaoCTe::TModeloCTe;
using vkteConversaoCTe::TVersaoCTe;

TEST(ConfiguracoesCTe, NovaTemOsValoresDoCTe) {
  TViriZIr cte;
  TConfiguracoesCTe& conf = cte.Configuracoes();
  EXPECT_EQ(conf.SecaoIni(), "CTe");
  EXPECT_EQ(conf.WebServices().NomeRecursoServicos(), "DazoDAvOrezoziv");
  EXPECT_EQ(conf.Geral().ModeloDF(), TModeloCTe::moCTe);
  EXPECT_EQ(conf.Geral().ModeloDFCodigo(), 57);
  EXPECT_EQ(conf.Geral().VersaoDF(), TVersaoCTe::ve400);
  const TArquivosConfCTe& a = conf.Arquivos();
  EXPECT_FALSE(a.EmissaoPathCTe() || a.SalvarApenasCTeProcessados() || a.NormatizarMunicipios() || a.SalvarEvento());
  EXPECT_EQ(a.PathCTe() + a.PathInu() + a.PathEvento() + a.PathArquivoMunicipios(), "");
}

TEST(ConfiguracoesCTe, ModeloDefineSeuCodigo) {
  const struct {
    TModeloCTe modelo;
    int codigo;
    const char* nome;
  } casos[] = {{TModeloCTe::moCTe, 57, "CTe"},
               {TModeloCTe::moCTeSimp, 57, "CTeSimp"},
               {TModeloCTe::moGTVe, 64, "GTVe"},
               {TModeloCTe::moCTeOS, 67, "CTeOS"}};
  TViriZIr cte;
  for (const auto& c : casos) {
    cte.Configuracoes().Geral().SetModeloDF(c.modelo);
    EXPECT_EQ(cte.Configuracoes().Geral().ModeloDFCodigo(), c.codigo) << c.nome;
    EXPECT_EQ(cte.ObterNomeModeloDFe(), c.nome);
  }
}

TEST(ConfiguracoesCTe, GravaELeNaSecaoCTe) {
  vero::testsupport::TToolSandbox pasta{"vero-cte-conf"};
  const std::string arquivo = pasta.Path("conf.ini");
  {
    TViriZIr cte;
    TConfiguracoesCTe& conf = cte.Configuracoes();
    conf.Geral().SetModeloDF(TModeloCTe::moCTeOS);
    conf.Geral().SetVersaoDF(TVersaoCTe::ve300);
    conf.Arquivos().SetSalvarEvento(true);
    conf.Arquivos().SetEmissaoPathCTe(true);
    conf.Arquivos().SetPathEvento("/tmp/eventos");
    conf.Arquivos().SetPathArquivoMunicipios("/tmp/mun");
    vero::rtl::TMemIniFile ini(arquivo);
    conf.GravarIni(ini);
    ini.UpdateFile();
  }
  vero::rtl::TMemIniFile lido(arquivo);
  EXPECT_EQ(lido.ReadString("CTe", "ModeloDF", ""), "2");
  EXPECT_EQ(lido.ReadString("CTe", "VersaoDF", ""), "1");
  TViriZIr outro;
  TConfiguracoesCTe& conf = outro.Configuracoes();
  conf.LerIni(lido);
  EXPECT_EQ(conf.Geral().ModeloDF(), TModeloCTe::moCTeOS);
  EXPECT_EQ(conf.Geral().ModeloDFCodigo(), 67);
  EXPECT_EQ(conf.Geral().VersaoDF(), TVersaoCTe::ve300);
  EXPECT_TRUE(conf.Arquivos().SalvarEvento());
  EXPECT_TRUE(conf.Arquivos().EmissaoPathCTe());
  EXPECT_FALSE(conf.Arquivos().SalvarApenasCTeProcessados());
  EXPECT_EQ(conf.Arquivos().PathEvento(), "/tmp/eventos");
  EXPECT_EQ(conf.Arquivos().PathArquivoMunicipios(), "/tmp/mun");
}

// The lines of the keys named, in the order the INI text holds them.
std::vector<std::string> LinhasDasChaves(const vero::rtl::TMemIniFile& AIni, const std::set<std::string>& AChaves) {
  std::vector<std::string> linhas;
  vero::rtl::TStringList lista;
  AIni.GetStrings(lista);
  for (int i = 0; i < lista.Count(); ++i) {
    const std::string linha = lista[i];
    if (AChaves.count(linha.substr(0, linha.find('='))) != 0) linhas.push_back(linha);
  }
  return linhas;
}

// The family's own file settings: written under their keys in this order,
// read back and copied, each to its own setting. Two patterns of flags
// tell every flag from the others.
TEST(ConfiguracoesCTe, ArquivosDaFamiliaNaOrdemLidosECopiados) {
  const struct {
    bool evento, apenas, emissao, normatizar;
  } padroes[] = {{true, false, true, false}, {false, true, true, false}};
  for (const auto& p : padroes) {
    TViriZIr origem;
    TArquivosConfCTe& a = origem.Configuracoes().Arquivos();
    a.SetSalvarEvento(p.evento);
    a.SetSalvarApenasCTeProcessados(p.apenas);
    a.SetEmissaoPathCTe(p.emissao);
    a.SetNormatizarMunicipios(p.normatizar);
    a.SetPathCTe("/d/doc");
    a.SetPathInu("/d/inu");
    a.SetPathEvento("/d/evento");
    a.SetPathArquivoMunicipios("/d/mun");
    vero::rtl::TMemIniFile ini;
    origem.Configuracoes().GravarIni(ini);
    const auto b = [](bool v) { return std::string(v ? "1" : "0"); };
    const std::vector<std::string> esperado = {"SalvarEvento=" + b(p.evento),
                                               "SalvarApenasCTeProcessados=" + b(p.apenas),
                                               "EmissaoPathCTe=" + b(p.emissao),
                                               "NormatizarMunicipios=" + b(p.normatizar),
                                               "PathCTe=/d/doc",
                                               "PathInu=/d/inu",
                                               "PathEvento=/d/evento",
                                               "PathArquivoMunicipios=/d/mun"};
    const std::set<std::string> chaves = {"SalvarEvento", "SalvarApenasCTeProcessados", "EmissaoPathCTe",
                                          "NormatizarMunicipios", "PathCTe", "PathInu",
                                          "PathEvento", "PathArquivoMunicipios"};
    EXPECT_EQ(LinhasDasChaves(ini, chaves), esperado);

    TViriZIr lida, copia;
    lida.Configuracoes().LerIni(ini);
    copia.Configuracoes().Arquivos().Assign(a);
    for (const TArquivosConfCTe* r : {&lida.Configuracoes().Arquivos(), &copia.Configuracoes().Arquivos()}) {
      EXPECT_EQ(r->SalvarEvento(), p.evento);
      EXPECT_EQ(r->SalvarApenasCTeProcessados(), p.apenas);
      EXPECT_EQ(r->EmissaoPathCTe(), p.emissao);
      EXPECT_EQ(r->NormatizarMunicipios(), p.normatizar);
      EXPECT_EQ(r->PathCTe(), "/d/doc");
      EXPECT_EQ(r->PathInu(), "/d/inu");
      EXPECT_EQ(r->PathEvento(), "/d/evento");
      EXPECT_EQ(r->PathArquivoMunicipios(), "/d/mun");
    }
  }
}

TEST(ConfiguracoesCTe, PastaDoCTePorModelo) {
  vero::testsupport::TToolSandbox pasta{"vero-cte-pastas"};
  TViriZIr cte;
  TArquivosConfCTe& a = cte.Configuracoes().Arquivos();
  a.SetPathCTe(pasta.Path("cte"));
  a.SetSepararPorModelo(true);
  const std::string raiz = pasta.Path("cte") + "/";
  EXPECT_EQ(vero::rtl::IncludeTrailingPathDelimiter(a.GetPathCTe(0, "", "", 64)), raiz + "GTVe/");
  EXPECT_EQ(vero::rtl::IncludeTrailingPathDelimiter(a.GetPathCTe(0, "", "", 67)), raiz + "CTeOS/");
  cte.Configuracoes().Geral().SetModeloDF(TModeloCTe::moCTeSimp);
  EXPECT_EQ(vero::rtl::IncludeTrailingPathDelimiter(a.GetPathCTe(0, "", "", 0)), raiz + "CTeSimp/");
}

TEST(ConfiguracoesCTe, PastasDeEventoEInutilizacaoComLiteral) {
  vero::testsupport::TToolSandbox pasta{"vero-cte-pastas"};
  TViriZIr cte;
  TArquivosConfCTe& a = cte.Configuracoes().Arquivos();
  a.SetPathEvento(pasta.Path("eventos"));
  a.SetPathInu(pasta.Path("inu"));
  a.SetAdicionarLiteral(true);
  const std::string evento = a.GetPathEvento(VozuDFeConversao::TVozuTipoEvento::teCancelamento);
  EXPECT_EQ(evento, pasta.Path("eventos") + "/Evento/Cancelamento");
  EXPECT_TRUE(vero::rtl::DirectoryExists(evento));
  EXPECT_EQ(vero::rtl::IncludeTrailingPathDelimiter(a.GetPathInu()), pasta.Path("inu") + "/Inu/");
}

// ---- the built-in table of service addresses ----

class TabelaServicosCTe : public ::testing::Test {
 protected:
  void SetUp() override {
    // No file: the component falls back on the built-in table.
    cte.Configuracoes().Arquivos().SetIniServicos(pasta.Path("nenhum.ini"));
    // The look-up also asks which schema versions there are.
    cte.Configuracoes().Arquivos().SetPathSchemas(std::string(VERO_TESTDATA_DIR) +
                                                  "/xsd-cte/nfephp-org+sped-cte/schemes/PL_CTe_400/");
  }
  std::string URL(const std::string& AModelo, const std::string& AUF, bool AHomologacao, const std::string& AServico,
                  double AVersao = 4.0) {
    return cte.ObterURLServico(AModelo, AUF, AHomologacao, AServico, AVersao);
  }

  vero::testsupport::TToolSandbox pasta{"vero-cte-tabela"};
  TViriZIr cte;
};

TEST_F(TabelaServicosCTe, ComecaPeloComentarioDosEnderecos) {
  const std::string texto = LerRecurso("DazoDAvOrezoziv");
  EXPECT_EQ(texto.substr(0, texto.find('\n')), ";;;;;;;;;;;;;; ENDERECOS DO CTe ;;;;;;;;;;;;;;;;");
}

TEST_F(TabelaServicosCTe, EstadosSeguemSeuAutorizador) {
  const struct {
    const char* modelo;
    const char* uf;
    bool homologacao;
    const char* servico;
    double versao;
    const char* url;
  } casos[] = {
      {"CTeOS", "AC", false, "CTeStatusServico", 4.0,
       "https://cte.svrs.rs.gov.br/ws/CTeStatusServicoV4/CTeStatusServicoV4.asmx"},
      {"CTe", "PE", true, "CTeRecepcaoSinc", 4.0,
       "https://homologacao.nfe.fazenda.sp.gov.br/ws/CTeRecepcaoSincV4/CTeRecepcaoSincV4.asmx"},
      {"GTVe", "SVRS", true, "CTeRecepcaoGTVe", 4.0,
       "https://cte-homologacao.svrs.rs.gov.br/ws/CTeRecepcaoGTVeV4/CTeRecepcaoGTVeV4.asmx"},
      {"CTe", "RS", false, "URL-QRCode", 0, "https://dfe-portal.svrs.rs.gov.br/cte/qrCode"},
      {"CTe", "AN", false, "CTeDistribuicaoDFe", 1.0,
       "https://www1.cte.fazenda.gov.br/CTeDistribuicaoDFe/CTeDistribuicaoDFe.asmx"},
      // The state's empty entry does not stop the redirection.
      {"CTe", "AC", false, "CTeConsultaCadastro", 3.0,
       "https://cte.svrs.rs.gov.br/ws/CadConsultaCadastro/CadConsultaCadastro4.asmx"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(URL(c.modelo, c.uf, c.homologacao, c.servico, c.versao), c.url) << c.modelo << " " << c.uf << " "
                                                                              << c.servico;
}

TEST_F(TabelaServicosCTe, EntradaVaziaSemRedirecionamentoNaoTemEndereco) {
  const struct {
    const char* uf;
    const char* servico;
    const char* secao;
  } casos[] = {{"MG", "CTeRecepcaoSinc", "CTe_MG_P"}, {"SVC-SP", "CTeInutilizacao", "CTe_SVC-SP_P"},
               {"SVC-SP", "CTeConsultaCadastro", "CTe_SVC-SP_P"}};
  for (const auto& c : casos) {
    try {
      URL("CTe", c.uf, false, c.servico, 3.0);
      ADD_FAILURE() << c.uf << " " << c.servico << " has an address";
    } catch (const std::exception& e) {
      EXPECT_EQ(std::string(e.what()), std::string("URL para o serviço \"") + c.servico +
                                           "\" não encontrada na sessão \"" + c.secao +
                                           "\" no arquivo \"DazoDAvOrezoziv\"");
    }
  }
}

TEST_F(TabelaServicosCTe, ParametrosDoServicoPelaFormaDeEmissao) {
  auto& conf = cte.Configuracoes();
  conf.WebServices().SetUF("MG");
  conf.WebServices().SetAmbiente(VozuDFeConversao::TVozuTipoAmbiente::taProducao);
  double versao = 0;
  std::string url;
  cte.LerServicoDeParams(vkteConversaoCTe::TLayOutCTe::LayCTeStatusServico, versao, url);
  EXPECT_EQ(url, "https://cte.fazenda.mg.gov.br/ws/CTeStatusServicoV4/CTeStatusServicoV4.asmx");
  EXPECT_DOUBLE_EQ(versao, 4.0);
  EXPECT_EQ(cte.LerVersaoDeParams(vkteConversaoCTe::TLayOutCTe::LayCTeStatusServico), "4.00");
  // In SVC-RS contingency the virtual authoriser answers, in 3.00 its lot reception.
  conf.Geral().SetFormaEmissao(VozuDFeConversao::TVozuTipoEmissao::teSVCRS);
  conf.Geral().SetVersaoDF(TVersaoCTe::ve300);
  cte.LerServicoDeParams(vkteConversaoCTe::TLayOutCTe::LayCTeRecepcao, versao, url);
  EXPECT_EQ(url, "https://cte.svrs.rs.gov.br/ws/cterecepcao/CteRecepcao.asmx");
  EXPECT_DOUBLE_EQ(versao, 3.0);
}

// The QR code of a CT-e against the addresses the authorities publish for
// the authoriser of its State. Sources:
// - SVRS: the notice of the Secretaria da Fazenda do Tocantins of 2 October
//   2019 on the QR-code validation of CT-e and MDF-e (the State's CT-e are
//   checked at this address), and the QR codes of authorised CT-e of States
//   served by SVRS;
// - SP: the QR codes of authorised CT-e of Sao Paulo (production); AP, PE and
//   RR are authorised by Sao Paulo's virtual authoriser;
// - PR: the QR codes of authorised CT-e of Parana (homologation).
TEST_F(TabelaServicosCTe, QRCodeNoEnderecoPublicadoDoAutorizador) {
  const char* const kSVRS = "https://dfe-portal.svrs.rs.gov.br/cte/qrCode";
  const char* const kSP = "https://nfe.fazenda.sp.gov.br/CTeConsulta/qrCode";
  const struct {
    const char* uf;
    bool homologacao;
    const char* endereco;
  } casos[] = {
      {"AC", false, kSVRS}, {"AL", false, kSVRS}, {"AM", false, kSVRS}, {"BA", false, kSVRS}, {"CE", false, kSVRS},
      {"DF", false, kSVRS}, {"ES", false, kSVRS}, {"GO", false, kSVRS}, {"MA", false, kSVRS}, {"PA", false, kSVRS},
      {"PB", false, kSVRS}, {"PI", false, kSVRS}, {"RJ", false, kSVRS}, {"RN", false, kSVRS}, {"RO", false, kSVRS},
      {"RS", false, kSVRS}, {"SC", false, kSVRS}, {"SE", false, kSVRS}, {"TO", false, kSVRS}, {"SP", false, kSP},
      {"AP", false, kSP},   {"PE", false, kSP},   {"RR", false, kSP},
      {"PR", true, "http://www.fazenda.pr.gov.br/cte/qrcode"},
  };
  const std::string chave = "35240106157250000116570010000001235123456780";
  for (const auto& c : casos) {
    for (const int modelo : {57, 67}) {
      TCTe doc;
      doc.ide.mod = modelo;
      doc.ide.cUF = vero::foundation::UFparaCodigoUF(c.uf);
      doc.ide.tpAmb = c.homologacao ? VozuDFeConversao::TVozuTipoAmbiente::taHomologacao
                                    : VozuDFeConversao::TVozuTipoAmbiente::taProducao;
      doc.infCte.Id = "CTe" + chave;
      EXPECT_EQ(cte.ObterURLQRCode(doc),
                std::string(c.endereco) + "?chCTe=" + chave + "&tpAmb=" + (c.homologacao ? "2" : "1"))
          << c.uf << " " << modelo;
    }
  }
}

TEST_F(TabelaServicosCTe, CadaEstadoTemSecoesDosQuatroModelos) {
  const char* const ufs[] = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                             "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};
  for (const char* uf : ufs)
    for (const char* modelo : {"CTe", "CTeOS", "GTVe", "CTeSimp"})
      for (bool h : {false, true})
        EXPECT_NE(URL(modelo, uf, h, "CTeStatusServico", 4.0), "") << modelo << " " << uf << (h ? " H" : " P");
}

}  // namespace
}  // namespace vero::documents::cte
