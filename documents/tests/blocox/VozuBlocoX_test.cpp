// The component: what it owns from creation, its configuration and the
// request files by kind.

#include <gtest/gtest.h>

#include <string>

#include "documents/blocox/BlocoXArquivos.h"
#include "documents/blocox/BlocoXRequisicoes.h"
#include "documents/blocox/VozuBlocoX.h"
#include "foundation/runtime/IniFile.h"

namespace vero::documents::blocox {
namespace {

TEST(VozuBlocoX, CreatedAndFreedWithEverythingItOwns) {
  TRivaVivudE b;
  EXPECT_EQ(b.Configuracoes().VersaoER(), TVersaoER::erv0204);
  EXPECT_EQ(b.Estabelecimento().Ie, "");
  EXPECT_EQ(b.PafECF().NumeroCredenciamento, "");
  EXPECT_EQ(b.ECF().NumeroFabricacao, "");
  EXPECT_FALSE(b.ReducaoZ().RemoverDeclaracao());
  EXPECT_FALSE(b.Estoque().RemoverDeclaracao());
  EXPECT_EQ(b.ObterNomeModeloDFe(), "");
  EXPECT_EQ(b.ObterNameSpaceURI(), "");
  // The container is there from creation, every operation on this
  // component.
  TRivaVivudE_WebServices& ws = b.WebServices();
  for (TDFeWebService* op : std::initializer_list<TDFeWebService*>{
           &ws.TransmitirArquivo(), &ws.ConsultarProcessamentoArquivo(), &ws.ConsultarHistoricoArquivo(),
           &ws.ListarArquivos(), &ws.DownloadArquivo(), &ws.CancelarArquivo(), &ws.ReprocessarArquivo(),
           &ws.ConsultarPendenciasContribuinte(), &ws.ConsultarPendenciasDesenvolvedorPafEcf()}) {
    EXPECT_EQ(op->Componente(), &b) << op->ClassName();
  }
  EXPECT_EQ(&b.DFe(), &b);
}

// The kinds in the order the fiscal-printer commands number them.
TEST(VozuBlocoX, RequestFilesByKind) {
  TRivaVivudE b;
  struct Caso {
    TTipoRequisicaoBlocoX tipo;
    TRivaVivudE_Requisicao* esperado;
    const char* raiz;
  };
  using R = TTipoRequisicaoBlocoX;
  for (const Caso& c : {
           Caso{R::ConsultarProcessamentoArquivo, &b.ConsultarProcessamentoArquivo(), "Manutencao"},
           Caso{R::ReprocessarArquivo, &b.ReprocessarArquivo(), "Manutencao"},
           Caso{R::CancelarArquivo, &b.CancelarArquivo(), "Manutencao"},
           Caso{R::ConsultarHistoricoArquivo, &b.ConsultarHistoricoArquivo(), "ConsultarHistoricoArquivo"},
           Caso{R::DownloadArquivo, &b.DownloadArquivo(), "DownloadArquivo"},
           Caso{R::ListarArquivos, &b.ListarArquivos(), "ListarArquivos"},
           Caso{R::ConsultarPendenciasContribuinte, &b.ConsultarPendenciasContribuinte(),
                "ConsultarPendenciasContribuinte"},
           Caso{R::ConsultarPendenciasDesenvolvedorPafEcf, &b.ConsultarPendenciasDesenvolvedorPafEcf(),
                "ConsultarPendenciasDesenvolvedorPafEcf"},
       }) {
    EXPECT_EQ(&b.Requisicao(c.tipo), c.esperado) << c.raiz;
    EXPECT_EQ(b.Requisicao(c.tipo).Raiz(), c.raiz);
  }
  EXPECT_EQ(static_cast<int>(R::ConsultarPendenciasDesenvolvedorPafEcf), 7);
}

TEST(VozuBlocoX, LayoutVersionIsCopiedButNeverStoredInTheIni) {
  TRivaVivudE b;
  TConfiguracoesBlocoX outra;
  outra.SetVersaoER(TVersaoER::erv0206);
  outra.WebServices().SetAmbiente(TVozuTipoAmbiente::taProducao);
  b.SetConfiguracoes(outra);
  EXPECT_EQ(b.Configuracoes().VersaoER(), TVersaoER::erv0206);
  EXPECT_EQ(b.Configuracoes().WebServices().Ambiente(), TVozuTipoAmbiente::taProducao);

  vero::rtl::TMemIniFile ini("");
  b.Configuracoes().GravarIni(ini);
  vero::rtl::TStringList texto;
  ini.GetStrings(texto);
  EXPECT_EQ(texto.Text().find("VersaoER"), std::string::npos) << texto.Text();
  b.Configuracoes().SetVersaoER(TVersaoER::erv0205);
  b.Configuracoes().LerIni(ini);
  EXPECT_EQ(b.Configuracoes().VersaoER(), TVersaoER::erv0205);
}

// Changing the version changes the next generation only.
TEST(VozuBlocoX, VersionChangeAffectsTheNextGeneration) {
  TRivaVivudE b;
  b.ReducaoZ().GerarXML();
  const std::string antigo = b.ReducaoZ().XMLOriginal();
  b.Configuracoes().SetVersaoER(TVersaoER::erv0205);
  EXPECT_EQ(b.ReducaoZ().XMLOriginal(), antigo);
  EXPECT_EQ(antigo.find("DataHoraEmissao"), std::string::npos);
  b.ReducaoZ().GerarXML();
  EXPECT_NE(b.ReducaoZ().XMLOriginal().find("<DataHoraEmissao>"), std::string::npos);
}

}  // namespace
}  // namespace vero::documents::blocox
