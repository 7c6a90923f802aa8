#pragma once
// The Bematech emulation of the TXT channel: each line of a "BEMAFI32.CMD"
// file calls one function of that maker's library by its three-digit code,
// and becomes zero, one or several ECF command lines. Some functions read
// the printer component while translating (payment look-ups, subtotal,
// last item, COO), so a line is translated only when its turn to run comes.
//
// The rules both emulations share live here too: the fields of a line, the
// number forms, the discount rules and the table of translations, each
// output written as a template over the line's fields.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vero::fiscal_printer {
class TVozuECF;
}

namespace vero::monitor::ecf {

// One function of an emulated library and its translation.
//
// Saida is the output with these pieces in braces, the rest copied as it
// stands (a line holding several commands joins them with CR LF):
//   {n}          field n as written                     (fields from 2)
//   {n:c}        field n as a number divided by 100     (cents; 0 when no number)
//   {n:v}        field n as a number                    (0 when no number)
//   {n:fpg}      index of the payment method whose description is field n
//   {n:fpgi}     index of the payment method whose index is field n
//   {n:cnfi}     index of the non-fiscal receipt type whose index is field n
//   {n:coo}      field n, or the printer's current COO when it is empty
//   {subtotal}   the open receipt's subtotal
//   {ultimoitem} the number of the last item sold
//   {da:t,f,a}   the subtotal discount-or-surcharge command of type field t
//                ("D" discount), form field f ("$" amount) and amount field a
//   {di:f,a}     the item discount of form f and amount a; f may be "$"
//   {dik:f,a}    the kind parameter that goes with {di}: `, "$"` for an
//                amount, nothing for a percentage
struct TTraducaoEmulacao {
  std::string_view Codigo;
  std::string_view Nome;  // the function's name, upper case; empty when only the code calls it
  // Fields of the consumer identification set before the output (document,
  // name, address); 0 for none.
  uint8_t CampoDocumento = 0;
  uint8_t CampoNome = 0;
  uint8_t CampoEndereco = 0;
  std::string_view Saida;
};

// The fields of a line: split at the separator, each trimmed; the first is
// the function.
std::vector<std::string> CamposEmulacao(std::string_view ALinha, char ASeparador);

// Field n (from 1) of the fields; empty when the line has fewer.
std::string CampoEmulacao(const std::vector<std::string>& ACampos, size_t n);

// The entry whose code is the first field, or (when the table has names)
// whose name is its upper case; none when nothing matches.
const TTraducaoEmulacao* AchaTraducaoEmulacao(std::span<const TTraducaoEmulacao> ATabela, const std::string& AFuncao);

// The translation of one line's fields by its entry, reading the printer
// component where the output asks for it. Look-ups that find nothing and
// percentages that are no number raise.
std::string ExpandeTraducaoEmulacao(vero::fiscal_printer::TVozuECF& AECF, const TTraducaoEmulacao& AEntrada,
                                    const std::vector<std::string>& ACampos);

// Numbers as the emulations write them: a point, up to 15 significant
// digits, no trailing zeros. Read with a point too, whatever the program's
// separator is.
std::string NumeroEmulacao(double AValor);
bool LeNumeroEmulacao(std::string_view ATexto, double& AValor);

// The Bematech functions that have a translation, and the codes of those
// that have none (translated to a single blank).
std::span<const TTraducaoEmulacao> TabelaBematech();

class TVozuTradutorBematech {
 public:
  explicit TVozuTradutorBematech(vero::fiscal_printer::TVozuECF& AECF) : fECF(AECF) {}

  // The whole text, one output line per input line, each ended by CR LF.
  std::string TraduzBemafi(const std::string& ATexto);
  // One line; activates the printer component first when it is inactive.
  // An unknown code gives an empty line.
  std::string TraduzLinhaBemafi(const std::string& ALinha);

 private:
  vero::fiscal_printer::TVozuECF& fECF;
};

// Field n (from 1) of a "|"-separated line.
std::string ParametroBemafi(const std::string& ALinha, size_t n);

// Translates each line of a text with the line translator and joins the
// results, each followed by CR LF.
std::string TraduzTextoEmulacao(const std::string& ATexto,
                                const std::function<std::string(const std::string&)>& ATraduzLinha);

}  // namespace vero::monitor::ecf
