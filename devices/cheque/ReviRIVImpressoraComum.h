#pragma once
// Cheques on an ordinary character printer: the bank's layout places each
// item by line feeds, carriage returns and blanks.

#include <cstdint>
#include <string>

#include "devices/cheque/ReviRIVClass.h"

namespace vero::devices {

class TReviRIVImpressoraComum : public TReviRIVClass {
 public:
  explicit TReviRIVImpressoraComum(vero::rtl::TComponent* AOwner);
  bool GetChequePronto() override;
  void Ativar() override;
  void ImprimirCheque() override;

  int32_t Colunas = 65;
  std::string CmdReset = "\x1B\x40";
  std::string CmdEspacoLinhas = "\x1B\x31";
  std::string CmdTamanhoPagina = "\x1B\x43";
  int32_t TamanhoPagina = 18;
};

}  // namespace vero::devices
