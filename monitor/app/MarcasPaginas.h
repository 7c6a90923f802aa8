#pragma once
// What a page still lacks before its part of the monitor can work: the
// error marks beside incomplete fields, the buttons kept disabled until
// their fields are complete and the warning picture of the page in the
// settings menu. Pure functions of the controls at the moment of the call.

#include <string>
#include <string_view>

#include "monitor/app/TabelaControles.h"
#include "monitor/app/VeroRevaruzMenu.h"

namespace vero::monitor {

class TMarcasPaginas {
 public:
  // Without a menu no page picture changes.
  TMarcasPaginas(const TControles& controles, TMenu* menu) : fControles(controles), fMenu(menu) {}

  // True when neither channel is ticked (imgErrComunicacao shown).
  bool ValidarComunicacao();
  void ValidarCertificado();
  void ValidarWebService();
  void ValidarSAT();
  void ValidarEmail();
  void ValidarNFSe(const std::string& provedor);

 private:
  template <class T>
  T& C(std::string_view nome) const {
    return fControles.Obter<T>(nome);
  }
  // A mark shown or hidden; answers whether it is shown.
  bool Marcar(std::string_view imagem, bool visivel) const;
  // The page's menu picture follows its summary mark when that changed or
  // is shown now.
  void MarcarPagina(std::string_view pagina, bool antes, std::string_view imagem, int normal) const;

  const TControles& fControles;
  TMenu* fMenu;
};

}  // namespace vero::monitor
