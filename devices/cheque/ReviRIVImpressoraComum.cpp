#include "devices/cheque/ReviRIVImpressoraComum.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "devices/cheque/ReviRIVModelos.h"
#include "devices/cheque/VozuExtenso.h"
#include "devices/transport/VozuDevice.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::devices {

namespace {

// Layout units per printer column.
constexpr double cFatorColuna = 1.18644;

constexpr const char* cMeses[12] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                    "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};

// Halves to the even neighbour (the default rounding mode).
int32_t Col(int32_t AValor) { return static_cast<int32_t>(std::nearbyint(AValor / cFatorColuna)); }

std::string TresDigitos(int32_t AValor) { return vero::foundation::PadLeft(std::to_string(AValor), 3, '0'); }

std::string Item(int32_t ALinha, int32_t AColuna, const std::string& ATexto) {
  return TresDigitos(ALinha) + "|" + TresDigitos(AColuna) + "|" + ATexto;
}

}  // namespace

TReviRIVImpressoraComum::TReviRIVImpressoraComum(vero::rtl::TComponent* AOwner) : TReviRIVClass(AOwner) {
  fpDevice.SetHardFlow(true);
  fModeloStr = "Imp.Comum";
}

bool TReviRIVImpressoraComum::GetChequePronto() { return fpDevice.EmLinha(1); }

void TReviRIVImpressoraComum::Ativar() {
  VerificarPortaDefinida();
  TReviRIVClass::Ativar();
}

void TReviRIVImpressoraComum::ImprimirCheque() {
  VerificarImpressoraPronta(3);
  const auto* modelo = fpModelos.AcharModeloBanco(fBanco);
  if (!modelo) throw vero::rtl::Exception("Modelo de Cheque do Banco:" + fBanco + "não encontrado.");

  fpDevice.EnviaString(CmdReset);
  fpDevice.EnviaString(CmdTamanhoPagina + static_cast<char>(TamanhoPagina));
  fpDevice.EnviaString(CmdEspacoLinhas);

  std::string extenso;
  {
    TVozuExtenso ext;
    ext.SetIdioma(TVozuExtensoIdioma::idiPortuguesBr);
    ext.SetValor(fValor);
    extenso = CodificarPaginaDeCodigo(ext.Texto());
  }

  const int32_t a1 = Colunas - Col(modelo->ColunaExtenso1);
  const int32_t a2 = Colunas - Col(modelo->ColunaExtenso2);
  const auto largCidade =
      static_cast<int32_t>(std::nearbyint((modelo->ColunaDia - modelo->ColunaCidade - 2) / cFatorColuna));
  const int32_t largValor = Colunas - Col(modelo->ColunaValor) - 1;

  extenso = "( " + vero::rtl::Trim(extenso) + " )";
  // Break before the last word that does not fit the first line.
  auto p = static_cast<int32_t>(extenso.size());
  while (p > a1) {
    while (p > 0 && extenso[static_cast<size_t>(p - 1)] != ' ') --p;
    --p;
  }
  const std::string parte1 = extenso.substr(0, static_cast<size_t>(std::max(p, 0)));
  const std::string parte2 =
      static_cast<size_t>(p + 1) < extenso.size() ? extenso.substr(static_cast<size_t>(p + 1)) : std::string();
  std::string linha1 = parte1;
  if (p < static_cast<int32_t>(extenso.size()) && a1 - p > 0) linha1.insert(0, static_cast<size_t>(a1 - p), '-');
  linha1 = vero::foundation::PadRight(linha1, a1, '*');
  const std::string linha2 = vero::foundation::PadRight(parte2, a2, '*');

  int ano, mes, dia;
  vero::rtl::DecodeDate(fData, ano, mes, dia);
  const std::string valor = "(" + vero::rtl::Trim(vero::rtl::FormatFloat("###,###,##0.00", fValor)) + ")";

  std::vector<std::string> itens = {
      Item(modelo->LinhaValor, Col(modelo->ColunaValor), vero::foundation::PadLeft(valor, largValor)),
      Item(modelo->LinhaExtenso1, Col(modelo->ColunaExtenso1), linha1),
      Item(modelo->LinhaExtenso2, Col(modelo->ColunaExtenso2), linha2),
      Item(modelo->LinhaFavorecido, Col(modelo->ColunaFavorecido), "( " + fFavorecido + " )"),
      Item(modelo->LinhaCidade, Col(modelo->ColunaCidade), vero::foundation::PadLeft(fCidade, largCidade)),
      Item(modelo->LinhaCidade, Col(modelo->ColunaDia), std::to_string(dia)),
      Item(modelo->LinhaCidade, Col(modelo->ColunaMes), CodificarPaginaDeCodigo(cMeses[mes - 1])),
      Item(modelo->LinhaCidade, Col(modelo->ColunaAno), std::to_string(ano)),
  };
  std::stable_sort(itens.begin(), itens.end(),
                   [](const std::string& a, const std::string& b) { return vero::rtl::CompareText(a, b) < 0; });
  for (const auto& item : itens)
    fpDevice.ImprimirPosicionado(std::stoi(item.substr(0, 3)), std::stoi(item.substr(4, 3)), item.substr(8));
  fpDevice.AvancarPagina();
}

}  // namespace vero::devices
