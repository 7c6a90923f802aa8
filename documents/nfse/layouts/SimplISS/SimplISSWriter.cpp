/*
 * Writes the SimplISS service items and trims the INI that goes with them. The XML side takes its
 * fields from the shared item table, while the INI side installs a callback that the INI writer
 * holds and that works on the finished item sections. The national variant adds nothing but its
 * own settings row.
 */
#include "documents/nfse/layouts/SimplISS/SimplISSWriter.h"

#include <string>

#include "documents/nfse/VozuNFSeXIniWriter.h"
#include "documents/nfse/layouts/PadraoNacional/PadraoNacionalAjustes.h"
#include "documents/nfse/layouts/SimplISS/SimplISSCampos.h"
#include "foundation/runtime/StringList.h"

namespace vero::documents::nfse {

namespace {

// The same names as in kIniItem, which the reader uses; a key added there but not here would be
// deleted from the written INI.
constexpr std::string_view kChavesItem[] = {"Descricao", "Quantidade", "ValorUnitario"};

// The comparison is exact, letter case included.
bool Ha(const std::string& chave) {
  for (std::string_view c : kChavesItem)
    if (c == chave) return true;
  return false;
}

}  // namespace

void TNFSeW_SimplISS::GerarItensServico(TVozuXmlNode& Servico) {
  const TItemServicoCollection& itens = NFSe->Servico.ItemServico;
  for (int i = 0; i < itens.Count(); ++i)
    Servico.AppendChild(GerarGrupo(*this, "ItensServico", *itens.Items(i), simpliss::kItemServico));
  // All are written all the same.
  AlertarOcorrencias("#54", "ItensServico", "", itens.Count(), simpliss::kMaximoItens);
}

// Each item section keeps its three keys alone.
void TNFSeW_SimplISS::PrepararIni(TNFSeIniWriter& AEscritor) {
  // The callback captures nothing, so it may outlive this writer.
  AEscritor.SecoesDoLayout = [](vero::rtl::TCustomIniFile& ini) {
    for (int n = 1; ini.SectionExists(NomeSecaoNumerada("Itens", n, 3)); ++n) {
      const std::string secao = NomeSecaoNumerada("Itens", n, 3);
      // The key names are copied out first, so deleting from the INI does not disturb the loop
      // that walks them.
      vero::rtl::TStringList chaves;
      ini.ReadSection(secao, chaves);
      for (int i = 0; i < chaves.Count(); ++i)
        if (!Ha(chaves[i]) && chaves[i] != "VozuPularLinha") ini.DeleteKey(secao, chaves[i]);
    }
  };
}

// ClassName is virtual, so a derived class that overrides it is configured under its own name.
void TNFSeW_SimplISSAPIPropria::Configuracao() {
  TNFSeW_PadraoNacional::Configuracao();
  AplicarAjustesPadraoNacional(*this, ClassName());
}

}  // namespace vero::documents::nfse
