#pragma once
// The cheque layout file: per bank, where each part of the cheque form
// lies, read from section "Formato" of an INI file written in the format
// of "BemaFi32.ini". A missing default file is created with the built-in
// table.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vero::devices {

// Its own namespace, after the unit it belongs to: the component's model
// enumeration bears the same name.
namespace ReviRIVClass {

struct TReviRIVModelo {
  int32_t LinhaExtenso1 = 0;
  int32_t LinhaExtenso2 = 0;
  int32_t LinhaCidade = 0;
  int32_t LinhaValor = 0;
  int32_t LinhaFavorecido = 0;
  int32_t ColunaExtenso1 = 0;
  int32_t ColunaExtenso2 = 0;
  int32_t ColunaCidade = 0;
  int32_t ColunaMes = 0;
  int32_t ColunaValor = 0;
  int32_t ColunaDia = 0;
  int32_t ColunaFavorecido = 0;
  int32_t ColunaAno = 0;
  std::string Banco;
};

}  // namespace ReviRIVClass

class TReviRIVModelos {
 public:
  using TModelo = ReviRIVClass::TReviRIVModelo;

  const std::string& ArquivoBemaFiINI() const { return fArquivoBemaFiINI; }
  void SetArquivoBemaFiINI(const std::string& AValue);

  void CarregarArquivo();
  // Null when neither the bank nor "000" has a layout.
  const TModelo* AcharModeloBanco(const std::string& ABanco);

  void Add(std::unique_ptr<TModelo> AModelo) { fItens.push_back(std::move(AModelo)); }
  const TModelo& Items(int AIndex) const { return *fItens.at(static_cast<size_t>(AIndex)); }
  int Count() const { return static_cast<int>(fItens.size()); }

 private:
  std::vector<std::unique_ptr<TModelo>> fItens;
  std::string fArquivoBemaFiINI;
};

}  // namespace vero::devices
