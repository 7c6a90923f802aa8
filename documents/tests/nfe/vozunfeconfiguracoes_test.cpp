// The NF-e configuration: setters, INI keys, the enciphered CSC, the folder
// rules, and the shape of the built-in service table.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "documents/core/dfe/RecursosDFe.h"
#include "documents/nfe/VozuNFe.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/StringList.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfe {
namespace {

using VozuDFeConversao::TVozuTipoEvento;

TEST(ConfiguracoesNFe, SettersNormaliseTheirValues) {
  TVozuNFe nfe;
  TGeralConfNFe& geral = nfe.Configuracoes().Geral();
  EXPECT_EQ(geral.IdCSC(), "");
  EXPECT_EQ(geral.ModeloDFCodigo(), 55);
  EXPECT_EQ(geral.VersaoDF(), TvknVersaoDF::ve400);
  EXPECT_EQ(geral.VersaoQRCode(), TvknVersaoQrCode::veqr200);
  EXPECT_TRUE(geral.CamposFatObrigatorios());
  for (auto [dado, esperado] : {std::pair{"12", "000012"}, {"abc", "000000"}, {"1234567", "123456"}}) {
    geral.SetIdCSC(dado);
    EXPECT_EQ(geral.IdCSC(), esperado) << dado;
  }
  geral.SetCSC(" ABC ");
  EXPECT_EQ(geral.CSC(), "ABC");
  geral.SetModeloDF(TvknModeloDF::moNFCe);
  EXPECT_EQ(geral.ModeloDFCodigo(), 65);
  EXPECT_EQ(nfe.ObterNomeModeloDFe(), "NFCe");
  EXPECT_EQ(nfe.Configuracoes().SecaoIni(), "NFe");
  EXPECT_EQ(nfe.Configuracoes().WebServices().NomeRecursoServicos(), "VozuNFeServicos");
}

TEST(ConfiguracoesNFe, IniKeysRoundTripAndTheCSCIsNeverWrittenInTheClear) {
  TVozuNFe nfe;
  auto& conf = nfe.Configuracoes();
  conf.SetChaveCifraIni("chave-do-monitor");
  conf.Geral().SetIdCSC("7");
  conf.Geral().SetCSC("A1B2C3D4E5F60718293A4B5C6D7E8F901234");
  conf.Geral().SetModeloDF(TvknModeloDF::moNFCe);
  conf.Geral().SetForcarGerarTagRejeicao938(TForcarGeracaoTag::fgtSempre);
  conf.Arquivos().SetSalvarEvento(true);
  conf.Arquivos().SetPathInu("/tmp/inu");
  vero::rtl::TMemIniFile ini;
  conf.GravarIni(ini);
  EXPECT_EQ(ini.ReadString("NFe", "IdCSC", ""), "000007");
  EXPECT_EQ(ini.ReadInteger("NFe", "ModeloDF", -1), 1);
  EXPECT_EQ(ini.ReadInteger("NFe", "TagNT2018005", -1), 3);
  EXPECT_FALSE(ini.ValueExists("NFe", "ForcarGerarTagRejeicao938"));
  EXPECT_TRUE(ini.ReadBool("NFe", "SalvarEvento", false));
  EXPECT_EQ(ini.ReadString("NFe", "PathInu", ""), "/tmp/inu");
  const std::string gravado = ini.ReadString("NFe", "CSC", "");
  EXPECT_FALSE(gravado.empty());
  EXPECT_EQ(gravado.find("A1B2C3D4"), std::string::npos) << gravado;

  TVozuNFe outra;
  outra.Configuracoes().SetChaveCifraIni("chave-do-monitor");
  outra.Configuracoes().LerIni(ini);
  EXPECT_EQ(outra.Configuracoes().Geral().CSC(), "A1B2C3D4E5F60718293A4B5C6D7E8F901234");
  EXPECT_EQ(outra.Configuracoes().Geral().ModeloDFCodigo(), 65);
  EXPECT_EQ(outra.Configuracoes().Geral().ForcarGerarTagRejeicao938(), TForcarGeracaoTag::fgtSempre);
  EXPECT_EQ(outra.Configuracoes().Arquivos().PathInu(), "/tmp/inu");

  // A CSC held in the clear (written by hand) is still taken, trimmed.
  vero::rtl::TMemIniFile manual;
  manual.WriteString("NFe", "CSC", " CLARO123 ");
  manual.WriteString("NFe", "IdCSC", "2");
  TVozuNFe terceira;
  terceira.Configuracoes().LerIni(manual);
  EXPECT_EQ(terceira.Configuracoes().Geral().CSC(), "CLARO123");
  EXPECT_EQ(terceira.Configuracoes().Geral().IdCSC(), "000002");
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
TEST(ConfiguracoesNFe, ArquivosDaFamiliaNaOrdemLidosECopiados) {
  const struct {
    bool evento, apenas, emissao, normatizar;
  } padroes[] = {{true, false, true, false}, {false, true, true, false}};
  for (const auto& p : padroes) {
    TVozuNFe origem;
    TArquivosConfNFe& a = origem.Configuracoes().Arquivos();
    a.SetSalvarEvento(p.evento);
    a.SetSalvarApenasNFeProcessadas(p.apenas);
    a.SetEmissaoPathNFe(p.emissao);
    a.SetNormatizarMunicipios(p.normatizar);
    a.SetPathNFe("/d/doc");
    a.SetPathInu("/d/inu");
    a.SetPathEvento("/d/evento");
    a.SetPathArquivoMunicipios("/d/mun");
    vero::rtl::TMemIniFile ini;
    origem.Configuracoes().GravarIni(ini);
    const auto b = [](bool v) { return std::string(v ? "1" : "0"); };
    const std::vector<std::string> esperado = {"SalvarEvento=" + b(p.evento),
                                               "SalvarApenasNFeProcessadas=" + b(p.apenas),
                                               "EmissaoPathNFe=" + b(p.emissao),
                                               "NormatizarMunicipios=" + b(p.normatizar),
                                               "PathNFe=/d/doc",
                                               "PathInu=/d/inu",
                                               "PathEvento=/d/evento",
                                               "PathArquivoMunicipios=/d/mun"};
    const std::set<std::string> chaves = {"SalvarEvento", "SalvarApenasNFeProcessadas", "EmissaoPathNFe",
                                          "NormatizarMunicipios", "PathNFe", "PathInu",
                                          "PathEvento", "PathArquivoMunicipios"};
    EXPECT_EQ(LinhasDasChaves(ini, chaves), esperado);

    TVozuNFe lida, copia;
    lida.Configuracoes().LerIni(ini);
    copia.Configuracoes().Arquivos().Assign(a);
    for (const TArquivosConfNFe* r : {&lida.Configuracoes().Arquivos(), &copia.Configuracoes().Arquivos()}) {
      EXPECT_EQ(r->SalvarEvento(), p.evento);
      EXPECT_EQ(r->SalvarApenasNFeProcessadas(), p.apenas);
      EXPECT_EQ(r->EmissaoPathNFe(), p.emissao);
      EXPECT_EQ(r->NormatizarMunicipios(), p.normatizar);
      EXPECT_EQ(r->PathNFe(), "/d/doc");
      EXPECT_EQ(r->PathInu(), "/d/inu");
      EXPECT_EQ(r->PathEvento(), "/d/evento");
      EXPECT_EQ(r->PathArquivoMunicipios(), "/d/mun");
    }
  }
}

TEST(ConfiguracoesNFe, FolderRulesChooseBaseAndLiteral) {
  vero::testsupport::TToolSandbox pasta("vero-nfe-conf");
  TVozuNFe nfe;
  TArquivosConfNFe& arq = nfe.Configuracoes().Arquivos();
  arq.SetAdicionarLiteral(true);
  arq.SetPathNFe(pasta.Path("notas"));
  arq.SetPathInu(pasta.Path("inu"));
  arq.SetPathEvento(pasta.Path("eventos"));
  const std::string d = "/";
  EXPECT_EQ(vero::rtl::IncludeTrailingPathDelimiter(arq.GetPathNFe(0, "", "", 65)), pasta.Path("notas") + d + "NFCe" + d);
  EXPECT_EQ(vero::rtl::IncludeTrailingPathDelimiter(arq.GetPathNFe(0, "", "", 55)), pasta.Path("notas") + d + "NFe" + d);
  nfe.Configuracoes().Geral().SetModeloDF(TvknModeloDF::moNFCe);
  EXPECT_EQ(vero::rtl::IncludeTrailingPathDelimiter(arq.GetPathNFe(0, "", "", 0)), pasta.Path("notas") + d + "NFCe" + d);
  EXPECT_EQ(vero::rtl::IncludeTrailingPathDelimiter(arq.GetPathInu()), pasta.Path("inu") + d + "Inu" + d);
  const std::string evento = arq.GetPathEvento(TVozuTipoEvento::teCancelamento);
  EXPECT_EQ(evento, pasta.Path("eventos") + d + "Evento" + d + "Cancelamento");
  EXPECT_TRUE(vero::rtl::DirectoryExists(evento));
}

// ---- the built-in table of service addresses ----

class TabelaServicos : public ::testing::Test {
 protected:
  void SetUp() override {
    RegistrarRecursoServicosNFe();
    tabela.SetStrings(Linhas(LerRecurso("VozuNFeServicos")));
    // No file: the component falls back on the built-in table.
    nfe.Configuracoes().Arquivos().SetIniServicos(pasta.Path("nenhum.ini"));
    // The look-up also asks which schema versions there are.
    nfe.Configuracoes().Arquivos().SetPathSchemas(vero::testsupport::PastaSchemasNFe());
  }
  static vero::rtl::TStringList Linhas(const std::string& ATexto) {
    vero::rtl::TStringList l;
    l.SetText(ATexto);
    return l;
  }
  std::string URL(const std::string& AModelo, const std::string& AUF, bool AHomologacao, const std::string& AServico,
                  double AVersao = 4.0) {
    return nfe.ObterURLServico(AModelo, AUF, AHomologacao, AServico, AVersao);
  }

  vero::testsupport::TToolSandbox pasta{"vero-nfe-tabela"};
  vero::rtl::TMemIniFile tabela;
  TVozuNFe nfe;
};

const char* const cUFs[] = {"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "MT", "MS", "MG", "PA",
                            "PB", "PR", "PE", "PI", "RJ", "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO"};
const char* const cServicos4[] = {"NfeStatusServico",     "NfeAutorizacao",  "NfeRetAutorizacao",
                                  "NfeConsultaProtocolo", "NfeInutilizacao", "RecepcaoEvento"};

TEST_F(TabelaServicos, HasEverySection) {
  std::set<std::string> esperadas = {"WSDL_V4", "SOAP_V4", "WSDL_V4_SP", "SOAP_V4_SP", "SOAP_V4_BA"};
  for (const char* amb : {"P", "H"}) {
    for (const char* uf : cUFs) {
      esperadas.insert(std::string("NFe_") + uf + "_" + amb);
      esperadas.insert(std::string("NFCe_") + uf + "_" + amb);
    }
    for (const char* a : {"SVAN", "SVRS", "SVC-AN", "SVC-RS", "AN"}) esperadas.insert(std::string("NFe_") + a + "_" + amb);
    for (const char* a : {"SVAN", "SVRS"}) esperadas.insert(std::string("NFCe_") + a + "_" + amb);
  }
  vero::rtl::TStringList secoes;
  tabela.ReadSections(secoes);
  std::set<std::string> lidas;
  for (int i = 0; i < secoes.Count(); ++i) lidas.insert(secoes[i]);
  EXPECT_EQ(esperadas.size(), 127u);
  EXPECT_EQ(lidas, esperadas);
}

TEST_F(TabelaServicos, EveryStateReachesEvery400ServiceOfBothModels) {
  for (bool homologacao : {false, true})
    for (const char* modelo : {"NFe", "NFCe"})
      for (const char* uf : cUFs)
        for (const char* servico : cServicos4) {
          const std::string url = URL(modelo, uf, homologacao, servico);
          EXPECT_EQ(url.rfind("https://", 0), 0u) << modelo << " " << uf << " " << homologacao << " " << servico;
        }
}

TEST_F(TabelaServicos, SharedAuthoritiesAndPublicAddresses) {
  for (bool h : {false, true}) {
    for (const char* a : {"SVC-AN", "SVC-RS"})
      for (const char* s : {"NfeStatusServico", "NfeAutorizacao", "NfeRetAutorizacao", "NfeConsultaProtocolo",
                            "RecepcaoEvento"})
        EXPECT_EQ(URL("NFe", a, h, s).rfind("https://", 0), 0u) << a << " " << s;
    EXPECT_EQ(URL("NFe", "AN", h, "RecepcaoEvento").rfind("https://", 0), 0u);
    EXPECT_EQ(URL("NFe", "AN", h, "NFeDistribuicaoDFe", 1.0).rfind("https://", 0), 0u);
    for (const char* uf : cUFs) {
      EXPECT_FALSE(URL("NFCe", uf, h, "URL-QRCode", 2.0).empty()) << uf;
      EXPECT_FALSE(URL("NFCe", uf, h, "URL-ConsultaNFCe", 2.0).empty()) << uf;
    }
  }
  // A key spelt with other letter case is found.
  EXPECT_EQ(URL("NFe", "BA", false, "NfeAutorizacao"),
            "https://nfe.sefaz.ba.gov.br/webservices/NFeAutorizacao4/NFeAutorizacao4.asmx");
}

// The NFC-e addresses the authorities publish, each row with where it was
// published. A published address without a scheme is compared without ours.
// The States and environments missing here had no publication of the
// authorities to be found: their addresses stand as they are, unconfirmed.
TEST_F(TabelaServicos, NFCeAddressesAreThoseTheAuthoritiesPublish) {
  const struct {
    const char* uf;
    bool homologacao;
    const char* chave;
    const char* publicado;
  } publicados[] = {
      // SEFA-PR, page "Web Services NFC-e": the QR-code address of version
      // 4.00, for production and homologation.
      {"PR", false, "URL-QRCode", "www.fazenda.pr.gov.br/nfce/qrcode"},
      {"PR", true, "URL-QRCode", "www.fazenda.pr.gov.br/nfce/qrcode"},
      // SEFAZ-SP, page "NFC-e - WebServices", items 2 and 3 for homologation.
      {"SP", true, "URL-QRCode",
       "https://www.homologacao.nfce.fazenda.sp.gov.br/NFCeConsultaPublica/Paginas/ConsultaQRCode.aspx"},
      {"SP", true, "URL-ConsultaNFCe", "https://www.homologacao.nfce.fazenda.sp.gov.br/NFCeConsultaPublica"},
      // SEFAZ-ES, page "URL dos Web Services": the urlChave to print on the
      // DANFE NFC-e.
      {"ES", false, "URL-ConsultaNFCe", "www.sefaz.es.gov.br/nfce/consulta"},
      // An authorised NFC-e of RS in production (key
      // 43181012384687000438651040002069031002069033) carries this QR-code
      // address.
      {"RS", false, "URL-QRCode", "https://www.sefaz.rs.gov.br/NFCE/NFCE-COM.aspx"},
      // An authorised NFC-e of BA in production (key
      // 29200835133777000109650010000001231796633581) carries this one.
      {"BA", false, "URL-QRCode", "http://nfe.sefaz.ba.gov.br/servicos/nfce/qrcode.aspx"},
  };
  for (const auto& p : publicados) {
    std::string nosso = URL("NFCe", p.uf, p.homologacao, p.chave, 2.0);
    if (std::string(p.publicado).find("://") == std::string::npos && nosso.find("://") != std::string::npos)
      nosso = nosso.substr(nosso.find("://") + 3);
    EXPECT_EQ(nosso, p.publicado) << p.uf << (p.homologacao ? " H " : " P ") << p.chave;
  }
}

TEST_F(TabelaServicos, EveryWebServiceAddressIsHttps) {
  vero::rtl::TStringList secoes;
  tabela.ReadSections(secoes);
  for (int i = 0; i < secoes.Count(); ++i) {
    if (secoes[i].rfind("WSDL_", 0) == 0 || secoes[i].rfind("SOAP_", 0) == 0) continue;
    vero::rtl::TStringList chaves;
    tabela.ReadSection(secoes[i], chaves);
    for (int k = 0; k < chaves.Count(); ++k) {
      const std::string chave = chaves[k];
      // Usar and the section names, and the public query pages printed on
      // the NFC-e (some of which the States still publish over http).
      if (chave == "Usar" || chave == "WSDL" || chave == "SoapAction" || chave.rfind("URL-", 0) == 0) continue;
      EXPECT_EQ(tabela.ReadString(secoes[i], chave, "").rfind("https://", 0), 0u) << secoes[i] << " " << chave;
    }
  }
}

}  // namespace
}  // namespace vero::documents::nfe
