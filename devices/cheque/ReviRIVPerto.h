/*
 * Extends the common cheque class with a command and answer exchange. The overrides go through
 * EnviaComando and VerificarErro, which are public, so a caller can send a further command the
 * same way. The Lido getters return what the latest TravarCheque read and are empty if it failed.
 */
#pragma once
// The PertoCheck cheque printer and reader: framed commands (STX, text,
// ETX, XOR check), ACK or NAK, then an answer with a three-digit status.

#include <cstdint>
#include <string>

#include "devices/cheque/ReviRIVClass.h"

namespace vero::devices {

using TPreenchimentoCheque = uint8_t;

class TReviRIVPerto : public TReviRIVClass {
 public:
  explicit TReviRIVPerto(vero::rtl::TComponent* AOwner);

  void SetBomPara(vero::rtl::TDateTime AValue) override;
  void Ativar() override;
  void ImprimirVerso(const vero::rtl::TStringList& AStringList) override;
  void ImprimirCheque() override;
  void TravarCheque() override;
  void DestravarCheque() override;

  static std::string PreparaCmd(const std::string& ACmd);
  // The time-out is in seconds and applies to the wait for the ACK, then anew to the answer.
  std::string EnviaComando(const std::string& ACmd, int32_t SecTimeOut = 2);
  static void VerificarErro(const std::string& AResposta);
  static std::string PreenchimentoChequeToStr(TPreenchimentoCheque AValue);

  bool Ocupado() const { return fOcupado; }
  const std::string& LidoBanco() const { return fLidoBanco; }
  const std::string& LidoConta() const { return fLidoConta; }
  const std::string& LidoAgencia() const { return fLidoAgencia; }
  const std::string& LidoNumeroCheque() const { return fLidoNumeroCheque; }
  const std::string& LidoFinal() const { return fLidoFinal; }
  // Set it before ImprimirCheque; 0 to 35 map to one character, 0-9 then A-Z.
  TPreenchimentoCheque PreenchimentoCheque = 0;

 private:
  int32_t TimeOutLongo() const;

  bool fOcupado = false;
  std::string fLidoBanco, fLidoConta, fLidoAgencia, fLidoNumeroCheque, fLidoFinal;
};

}  // namespace vero::devices
