#include "documents/core/dfe/ArquivosConf.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "PastaTemporaria.h"
#include "documents/core/dfe/VozuDFe.h"
#include "documents/core/dfe/VozuDFeConfiguracoes.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/system/VozuUtilFilesIO.h"

namespace vero::documents {
namespace {

using vero::rtl::EncodeDate;
using TTag = TTagOrdenacaoPath;

bool ExistePasta(const std::string& p) { return std::filesystem::is_directory(p); }

std::vector<TTag> Itens(const TOrdenacaoPath& o) {
  std::vector<TTag> v;
  for (int i = 0; i < o.Count(); ++i) v.push_back(o.Items(i).Item());
  return v;
}

class ArquivosConfTest : public ::testing::Test {
 protected:
  testes::PastaTemporaria pasta;
  TConfiguracoes conf;
  TArquivosConf& arq = conf.Arquivos();
  const vero::rtl::TDateTime marco = EncodeDate(2024, 3, 7);
};

TEST_F(ArquivosConfTest, CNPJMonthAndLiteral) {
  arq.SetSepararPorCNPJ(true);
  arq.SetSepararPorMes(true);
  arq.SetAdicionarLiteral(true);
  const std::string dir = arq.GetPath(pasta.Caminho(), "NFe", "34.128.745/0001-52", "", marco);
  EXPECT_EQ(dir, pasta / "34128745000152/202403/NFe");
  EXPECT_TRUE(ExistePasta(dir));
  EXPECT_EQ(Itens(arq.OrdenacaoPath()), (std::vector<TTag>{TTag::opCNPJ, TTag::opData, TTag::opLiteral}));

  // The filled order rules: clearing the flag changes nothing ...
  arq.SetSepararPorCNPJ(false);
  EXPECT_EQ(arq.GetPath(pasta.Caminho(), "NFe", "34128745000152", "", marco), dir);
  // ... until the collection is cleared.
  arq.OrdenacaoPath().Clear();
  EXPECT_EQ(arq.GetPath(pasta.Caminho(), "NFe", "34128745000152", "", marco), pasta / "202403/NFe");
}

TEST_F(ArquivosConfTest, YearMonthAndDayFolders) {
  struct Caso {
    bool ano, mes, dia;
    const char* esperado;
  };
  const Caso casos[] = {
      {true, false, false, "2024"},     {false, true, false, "202403"},  {true, true, false, "2024/03"},
      {true, true, true, "2024/03/07"}, {false, true, true, "202403/07"},
  };
  for (const auto& c : casos) {
    TConfiguracoes cf;
    TArquivosConf& a = cf.Arquivos();
    a.SetSepararPorAno(c.ano);
    a.SetSepararPorMes(c.mes);
    a.SetSepararPorDia(c.dia);
    EXPECT_EQ(a.GetPath(pasta.Caminho(), "", "", "", marco), pasta / c.esperado);
  }
  // A zero date is today.
  TConfiguracoes cf;
  cf.Arquivos().SetSepararPorMes(true);
  const std::string hoje = vero::rtl::FormatDateTime("yyyymm", vero::rtl::Now());
  EXPECT_EQ(cf.Arquivos().GetPath(pasta.Caminho(), "", "", "", 0), pasta / hoje);
}

TEST_F(ArquivosConfTest, DayAndMonthFlagsFollowEachOther) {
  arq.SetSepararPorDia(true);
  EXPECT_TRUE(arq.SepararPorMes());
  arq.SetSepararPorMes(false);
  EXPECT_FALSE(arq.SepararPorDia());
  arq.SetSepararPorDia(false);
  arq.SetSepararPorMes(true);
  EXPECT_FALSE(arq.SepararPorDia());
}

TEST_F(ArquivosConfTest, LiteralIsNotRepeated) {
  arq.SetAdicionarLiteral(true);
  const std::string base = pasta / "envio/NFe";
  EXPECT_EQ(arq.GetPath(base, "NFe"), base);
  EXPECT_EQ(arq.GetPath(base + "/", "NFe"), base + "/NFe");
  // Compared with its case.
  EXPECT_EQ(arq.GetPath(pasta / "envio/nfe", "NFe"), pasta / "envio/nfe/NFe");
  // An empty literal adds nothing.
  EXPECT_EQ(arq.GetPath(pasta / "x", ""), pasta / "x");
}

TEST_F(ArquivosConfTest, IEModelAndUserOrder) {
  arq.SetSepararPorIE(true);
  arq.SetSepararPorModelo(true);
  EXPECT_EQ(arq.GetPath(pasta.Caminho(), "", "", "110.042.490.114", 0, "NFCe"), pasta / "110042490114/NFCe");
  // Without IE no folder; the model folder is added even when empty.
  EXPECT_EQ(arq.GetPath(pasta.Caminho(), "", "", "", 0, ""), pasta.Caminho());

  TConfiguracoes cf;
  TOrdenacaoPath& ordem = cf.Arquivos().OrdenacaoPath();
  ordem.Add(TTag::opLiteral);
  ordem.Add(TTag::opNenhum);
  ordem.Add(TTag::opData);
  ordem.Add(TTag::opCNPJ);
  cf.Arquivos().SetSepararPorAno(true);
  EXPECT_EQ(cf.Arquivos().GetPath(pasta.Caminho(), "Evento", "529.982.247-25", "", marco),
            pasta / "Evento/2024/52998224725");
  EXPECT_EQ(ordem.Items(0).GetDisplayName(), "Literal");
  EXPECT_EQ(ordem.Items(1).GetDisplayName(), "(nenhum)");
  EXPECT_EQ(ordem.Items(2).GetDisplayName(), "Data");
  EXPECT_EQ(ordem.Items(3).GetDisplayName(), "CNPJ");
  EXPECT_EQ(TOrdenacaoPathItem(TTag::opModelo).GetDisplayName(), "Modelo");
}

TEST_F(ArquivosConfTest, NoCNPJWithoutComponentGivesNoFolder) {
  arq.SetSepararPorCNPJ(true);
  EXPECT_EQ(arq.GetPath(pasta / "a", "", "", "", marco), pasta / "a");
}

TEST_F(ArquivosConfTest, BaseFolderAndFailures) {
  arq.SetPathSalvar("  " + pasta / "docs" + "  ");
  EXPECT_EQ(arq.PathSalvar(), pasta / "docs/");
  arq.SetSepararPorMes(true);
  EXPECT_EQ(arq.GetPath("", "", "", "", marco), pasta / "docs/202403");

  // A folder under a file cannot be made.
  testes::EscreverArquivo(pasta / "arquivo", "x");
  TConfiguracoes cf;
  try {
    cf.Arquivos().GetPath(pasta / "arquivo/sub", "");
    ADD_FAILURE() << "no exception";
  } catch (const vero::rtl::EInOutError& e) {
    EXPECT_EQ(e.Message(), "Could not create directory \"" + pasta / "arquivo/sub" + "\"");
  }
}

TEST_F(ArquivosConfTest, DownloadAndEventFolders) {
  arq.SetPathSalvar(pasta / "docs");
  arq.SetAdicionarLiteral(true);
  arq.SetSepararPorMes(true);
  EXPECT_EQ(arq.GetPathDownload("Empresa Ltda.", "", "", marco), pasta / "docs/202403/Down");
  EXPECT_EQ(arq.DownloadDFe().PathDownload(), pasta / "docs/");

  arq.DownloadDFe().SetSepararPorNome(true);
  EXPECT_EQ(arq.GetPathDownload("Empresa Ltda.", "", "", marco), pasta / "docs/EmpresaLtda/202403/Down");
  EXPECT_EQ(arq.GetPathDownload("", "", "", marco), pasta / "docs/202403/Down");

  const std::string evento = arq.GetPathEvento(VozuDFeConversao::TVozuTipoEvento::teCCe, "", "", "", marco);
  EXPECT_EQ(evento, pasta / "docs/202403/Evento/CCe");
  EXPECT_TRUE(ExistePasta(evento));
  EXPECT_EQ(arq.GetPathEvento(VozuDFeConversao::TVozuTipoEvento::teCancelamento, "", "", "", marco),
            pasta / "docs/202403/Evento/Cancelamento");
  arq.SetAdicionarLiteral(false);
  EXPECT_EQ(arq.GetPathEvento(VozuDFeConversao::TVozuTipoEvento::teCCe, "", "", "", marco),
            pasta / "docs/202403/Evento");
}

TEST_F(ArquivosConfTest, AssignAndIni) {
  arq.SetPathSalvar(" /d ");
  arq.SetPathSchemas("/s");
  arq.SetIniServicos("/i.ini");
  arq.SetSalvar(false);
  arq.SetAdicionarLiteral(true);
  arq.SetSepararPorCNPJ(true);
  arq.SetSepararPorDia(true);
  arq.DownloadDFe().SetPathDownload("/dw");
  arq.OrdenacaoPath().Add(TTag::opIE);
  arq.OrdenacaoPath().Add(TTag::opCNPJ);

  TConfiguracoes outra;
  outra.Arquivos().Assign(arq);
  const TArquivosConf& b = outra.Arquivos();
  EXPECT_EQ(b.PathSalvar(), "/d/");
  EXPECT_EQ(b.PathSchemas(), "/s/");
  EXPECT_EQ(b.IniServicos(), "/i.ini");
  EXPECT_FALSE(b.Salvar());
  EXPECT_TRUE(b.SepararPorMes());
  EXPECT_TRUE(b.SepararPorDia());
  EXPECT_EQ(b.DownloadDFe().PathDownload(), "/dw");
  EXPECT_EQ(Itens(b.OrdenacaoPath()), (std::vector<TTag>{TTag::opIE, TTag::opCNPJ}));

  // Only with a family section; the order is not stored.
  vero::rtl::TMemIniFile ini;
  arq.GravarIni(ini);
  EXPECT_FALSE(ini.SectionExists("NFe"));
  conf.SetSecaoIni("NFe");
  arq.GravarIni(ini);
  EXPECT_EQ(ini.ReadString("NFe", "PathSalvar", ""), "/d/");
  EXPECT_EQ(ini.ReadString("NFe", "SalvarArq", ""), "0");
  EXPECT_EQ(ini.ReadString("NFe", "SepararPorDia", ""), "1");
  EXPECT_EQ(ini.ReadString("NFe", "Download.PathDownload", ""), "/dw");

  TConfiguracoes lida;
  lida.SetSecaoIni("NFe");
  // Day read through its setter sets the month.
  ini.WriteString("NFe", "SepararPorMes", "0");
  lida.Arquivos().LerIni(ini);
  EXPECT_EQ(lida.Arquivos().PathSalvar(), "/d/");
  EXPECT_TRUE(lida.Arquivos().SepararPorDia());
  EXPECT_TRUE(lida.Arquivos().SepararPorMes());
  EXPECT_EQ(lida.Arquivos().OrdenacaoPath().Count(), 0);
}

// A component whose certificate CNPJ stands in for a missing one, and whose
// model name stands in for a missing model text.
class TVozuModelo : public TVozuDFe {
 public:
  using TVozuDFe::TVozuDFe;
  std::string ObterNomeModeloDFe() override { return "NFe"; }
};

TEST_F(ArquivosConfTest, ComponentSuppliesModelAndCertificateCNPJ) {
  TVozuModelo dfe;
  TArquivosConf& a = dfe.Configuracoes().Arquivos();
  a.SetSepararPorModelo(true);
  EXPECT_EQ(a.GetPath(pasta.Caminho(), ""), pasta / "NFe");

  // An empty CNPJ asks the facade for the certificate's: without a
  // certificate source that is the facade's error.
  TVozuModelo dfe2;
  dfe2.Configuracoes().Arquivos().SetSepararPorCNPJ(true);
  EXPECT_ANY_THROW(dfe2.Configuracoes().Arquivos().GetPath(pasta.Caminho(), ""));
  EXPECT_EQ(dfe2.Configuracoes().Arquivos().GetPath(pasta.Caminho(), "", "34128745000152"),
            pasta / "34128745000152");

  // With a certificate its CNPJ is used: a certificate made here by the
  // openssl tool, carrying the CNPJ as the ICP-Brasil other name.
  const std::string cmd = "cd " + pasta.Caminho() +
                          " && openssl req -x509 -newkey rsa:2048 -nodes -keyout k.pem -out c.pem -days 30"
                          " -subj '/CN=EMPRESA TESTE:34128745000152'"
                          " -addext 'subjectAltName=otherName:2.16.76.1.3.3;UTF8:34128745000152' >/dev/null 2>&1"
                          " && openssl pkcs12 -export -in c.pem -inkey k.pem -out c.pfx -passout pass:segredo";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  TVozuModelo dfe3;
  TConfiguracoes& c3 = dfe3.Configuracoes();
  c3.Geral().SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
  c3.Certificados().SetArquivoPFX(pasta / "c.pfx");
  c3.Certificados().SetSenha("segredo");
  c3.Arquivos().SetSepararPorCNPJ(true);
  EXPECT_EQ(c3.Arquivos().GetPath(pasta.Caminho(), ""), pasta / "34128745000152");
}

}  // namespace
}  // namespace vero::documents
