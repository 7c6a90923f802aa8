#pragma once
// The guides a result returned, kept by the GNRE component for printing:
// read from a layout-1 result text (a header line and guide lines by
// position) or from 2.00 result XML ("guia" elements).

#include <memory>
#include <string>
#include <vector>

#include "documents/gnre/GNRERetorno.h"
#include "foundation/base/VozuObjectList.h"
#include "foundation/runtime/StringList.h"

namespace vero::rtl {
class TComponent;
}

namespace vero::documents::gnre {

class IComponenteGNREGuia;
class TTResultLote_GNRE;

class TGuiaRetorno {
 public:
  TGNRERetorno& GNRE() { return *fGNRE; }
  const TGNRERetorno& GNRE() const { return *fGNRE; }

 private:
  std::unique_ptr<TGNRERetorno> fGNRE = std::make_unique<TGNRERetorno>();
};

// A guide whose situation is not "0" (processed) was refused by the
// authority: it cannot be paid and is not printed.
bool GuiaRecusada(const TGNRERetorno& AGuia);
// "Guia <n> recusada (situação <s> - <texto>): <código> - <motivo> (campo
// <campo>)", one reason after another; n is the guide's sequence in the
// batch, else its position in the list.
std::string DescricaoRecusa(const TGNRERetorno& AGuia, int APosicao);

class TGuiasRetorno {
 public:
  // The owner must be a GNRE component: "AOwner deve ser do tipo TGNRE.".
  explicit TGuiasRetorno(vero::rtl::TComponent* AOwner);

  TGuiaRetorno* Add();
  TGuiaRetorno* Items(int AIndex) const { return fItens.Items(AIndex); }
  int Count() const { return fItens.Count(); }
  void Clear() { fItens.Clear(); }
  // "Guia": how the list is named in stored settings.
  static constexpr const char* NamePath() { return "Guia"; }

  // Through the owner's print component, every guide of the list.
  void Imprimir();
  void ImprimirPDF();
  // Takes the refused guides out of the list and gives their descriptions,
  // in list order; the payable ones stay.
  std::vector<std::string> RetirarRecusadas();

  // XML when the text holds a 2.00 guide, layout-1 lines otherwise. Both
  // append to the list.
  bool LoadFromFile(const std::string& ANomeArquivo);
  bool LoadFromString(const std::string& ATexto);
  // Each guide line gives its own returned guide, with the header's
  // fields, and each rejection line goes to the guide of its sequence (the
  // last guide read when none has it); true when a header or guide line
  // was read.
  bool LerTXT(const vero::rtl::TStringList& ALinhas);
  bool LerXML(const std::string& AXML);
  // The guides of a batch result, in place of what the list held: 2.00
  // guides from their XML, layout-1 lines from the result text.
  void CarregarResultadoLote(const TTResultLote_GNRE& ALote);

 private:
  bool Carregar(const std::string& ATexto);

  IComponenteGNREGuia* fOwner;
  vero::foundation::TVozuObjectList<TGuiaRetorno> fItens;
};

}  // namespace vero::documents::gnre
