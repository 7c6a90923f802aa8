#pragma once
// The NFE commands that work on a note without the authority (sign,
// validate, business rules, build a key), tell facts of files and the
// certificate, and send notes given as XML.

#include "monitor/nfe/MetodosConfigNFe.h"

namespace vero::monitor::nfe {

VERO_METODO_NFE(TMetodoAssinarNFe)
VERO_METODO_NFE(TMetodoValidarNFe)
VERO_METODO_NFE(TMetodoValidarRegrasNegocios)
VERO_METODO_NFE(TMetodoFileExists)
VERO_METODO_NFE(TMetodoNFeToTxt)
VERO_METODO_NFE(TMetodoCertificadoDataVencimento)
VERO_METODO_NFE(TMetodoEnviarNFe)

class TMetodoGeraChave : public TMetodoNFe {
 public:
  using TMetodoNFe::TMetodoNFe;
  void Execute() override;

 private:
  int fUF = 0, fCodigo = 0, fModelo = 0, fSerie = 0, fNumero = 0, fTpEmissao = 0;
  vero::rtl::TDateTime fEmissao = 0;
  std::string fCNPJCPF;
};

}  // namespace vero::monitor::nfe
