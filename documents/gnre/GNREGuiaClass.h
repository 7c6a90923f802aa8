#pragma once
// The component through which the GNRE family prints guides: the print
// settings and the two print operations a report overrides. It is linked
// both ways with one GNRE component; setting either side sets the other.

#include <string>

#include "documents/gnre/GNRERetorno.h"
#include "foundation/base/VozuComponent.h"

namespace vero::documents::gnre {

class TGuiasRetorno;
class TVozuGNREGuiaClass;

// What the print component and the returned-guide list ask of the GNRE
// component, which implements it beside its component base. Both sides
// store the link before they call the other's setter.
class IComponenteGNREGuia {
 public:
  virtual TVozuGNREGuiaClass* GNREGuia() const = 0;
  virtual void SetGNREGuia(TVozuGNREGuiaClass* AValue) = 0;
  virtual TGuiasRetorno& GuiasRetorno() = 0;

 protected:
  ~IComponenteGNREGuia() = default;
};

class TVozuGNREGuiaClass : public vero::foundation::TVozuComponent {
 public:
  explicit TVozuGNREGuiaClass(vero::rtl::TComponent* AOwner = nullptr);
  ~TVozuGNREGuiaClass() override;

  // Null: every guide of the linked component's returned-guide list.
  virtual void Imprimir(const TGNRERetorno* AGNRE = nullptr);
  virtual void ImprimirPDF(const TGNRERetorno* AGNRE = nullptr);

  vero::rtl::TComponent* VozuGNRE() const;
  IComponenteGNREGuia* ComponenteGNRE() const { return fVozuGNRE; }
  // A component that is not a GNRE component is refused, the link kept.
  void SetVozuGNRE(vero::rtl::TComponent* AValue);

  // The program's "pdf" folder when none is set; created when missing.
  std::string PathPDF() const;
  void SetPathPDF(const std::string& AValue);

  std::string Sistema;
  std::string Usuario;
  std::string ArquivoPDF;
  std::string Impressora;
  bool MostrarPreview = true;
  bool MostrarStatus = true;
  int32_t NumCopias = 1;
  std::string Fax;
  std::string Site;
  std::string Email;
  double MargemInferior = 8.0;
  double MargemSuperior = 8.0;
  double MargemEsquerda = 6.0;
  double MargemDireita = 5.1;

 protected:
  void Notification(vero::rtl::TComponent* AComponent, vero::rtl::TOperation Operation) override;

 private:
  IComponenteGNREGuia* fVozuGNRE = nullptr;
  vero::rtl::TComponent* fComponente = nullptr;
  std::string fPathPDF;
};

}  // namespace vero::documents::gnre
