#pragma once
// The CNAB records as the standards lay them out (the 240 file and batch
// headers and trailers, segments P, Q and R; the 400 header, detail and
// trailer; the 240 return segments T and U and the 400 return header and
// detail), and a bank's record as the standard with the bank's
// differences: fields replaced, added or removed by name.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "boleto/core/VozuRegistroCNAB.h"

namespace vero::boleto {

enum class TRegistroPadraoCNAB : uint8_t {
  HeaderArquivo240,
  HeaderLote240,
  SegmentoP,
  SegmentoQ,
  SegmentoR,
  TrailerLote240,
  TrailerArquivo240,
  Header400,
  Detalhe400,
  Trailer400,
  // Return records.
  SegmentoT,
  SegmentoU,
  HeaderRetorno400,
  DetalheRetorno400,
};

// The standard's fields of the record, its width (240 or 400) and its name
// for messages ("segmento P", "header 400").
TLayoutCNAB PadraoCNAB(TRegistroPadraoCNAB registro);
int TamanhoPadraoCNAB(TRegistroPadraoCNAB registro);
std::string_view NomePadraoCNAB(TRegistroPadraoCNAB registro);

// A bank's difference from a standard record. Trocar puts the bank's field
// in place of the standard's field of the same name; Remover leaves the
// field's positions blank; Incluir adds a field over blank positions.
enum class TAcaoDiferencaCNAB : uint8_t { Trocar, Incluir, Remover };
struct TDiferencaCNAB {
  TAcaoDiferencaCNAB Acao;
  TCampoCNAB Campo;
};
constexpr TDiferencaCNAB TrocarCampo(TCampoCNAB campo) { return {TAcaoDiferencaCNAB::Trocar, campo}; }
constexpr TDiferencaCNAB IncluirCampo(TCampoCNAB campo) { return {TAcaoDiferencaCNAB::Incluir, campo}; }
constexpr TDiferencaCNAB RemoverCampo(std::string_view nome) {
  return {TAcaoDiferencaCNAB::Remover, {nome, 0, 0, TFormatoCampoCNAB::Texto}};
}
using TDiferencasCNAB = std::span<const TDiferencaCNAB>;

// The standard with the differences: removed and replaced fields go first,
// then the bank's fields are laid over blank positions only, and adjacent
// blanks join. Raises EVidoZizave naming the bank, the record and the field
// for a name the standard lacks, a field added twice, a field outside the
// record or over another field.
std::vector<TCampoCNAB> AplicarDiferencasCNAB(std::string_view banco, TRegistroPadraoCNAB registro,
                                              TDiferencasCNAB diferencas);

// A bank's record built once, at first use, from the standard and the
// bank's differences.
class TLayoutBancoCNAB {
 public:
  TLayoutBancoCNAB(std::string_view banco, TRegistroPadraoCNAB registro, TDiferencasCNAB diferencas)
      : fCampos(AplicarDiferencasCNAB(banco, registro, diferencas)) {}
  operator TLayoutCNAB() const { return fCampos; }
  TLayoutCNAB Campos() const { return fCampos; }

 private:
  std::vector<TCampoCNAB> fCampos;
};

// A bank's record tables, one per record the banks share; a record left
// out is the base's own (the standard, or the base's default record).
using TLayoutFuncaoCNAB = TLayoutCNAB (*)();
struct TLayoutsCNAB {
  TLayoutFuncaoCNAB HeaderArquivo240 = nullptr;
  TLayoutFuncaoCNAB HeaderLote240 = nullptr;
  TLayoutFuncaoCNAB SegmentoP = nullptr;
  TLayoutFuncaoCNAB SegmentoQ = nullptr;
  TLayoutFuncaoCNAB SegmentoR = nullptr;
  TLayoutFuncaoCNAB SegmentoS = nullptr;
  TLayoutFuncaoCNAB SegmentoT = nullptr;
  TLayoutFuncaoCNAB SegmentoU = nullptr;
  TLayoutFuncaoCNAB TrailerLote240 = nullptr;
  TLayoutFuncaoCNAB TrailerArquivo240 = nullptr;
  TLayoutFuncaoCNAB Header400 = nullptr;
  TLayoutFuncaoCNAB Detalhe400 = nullptr;
  TLayoutFuncaoCNAB Mensagem400 = nullptr;
  TLayoutFuncaoCNAB Trailer400 = nullptr;
  TLayoutFuncaoCNAB Retorno400 = nullptr;
};

}  // namespace vero::boleto
