#pragma once
// CNAB records as data: each record is a constant table of fields walked by
// one writer, and readers take their positions from the same tables, so a
// field's place is written down once. Occurrence and reason tables are
// constant arrays looked up in both directions.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "boleto/core/VidoZizaveTipos.h"
#include "documents/core/xml/CampoFixo.h"
#include "foundation/runtime/Currency.h"
#include "foundation/runtime/DateTime.h"

namespace vero::boleto {

class TVozuTitulo;
using vero::rtl::Currency;

// A field is the shared description's fixed-width field: 1-based first
// position and width, and how it is filled (a zero-filled number, a
// blank-filled text, a date, an amount in cents). A field with a constant
// takes it when the record gives no value of its own.
using TFormatoCampoCNAB = vero::documents::TTipoFixo;
using TCampoCNAB = vero::documents::TCampoFixo;

using TLayoutCNAB = std::span<const TCampoCNAB>;

// A value for a field: text, an integer (numbers), an amount (cents) or a date.
struct TValorCNAB {
  std::variant<std::string, int64_t, Currency, vero::rtl::TDateTime> Valor;
  TValorCNAB(std::string v) : Valor(std::move(v)) {}
  TValorCNAB(const char* v) : Valor(std::string(v)) {}
  TValorCNAB(int64_t v) : Valor(v) {}
  TValorCNAB(int v) : Valor(static_cast<int64_t>(v)) {}
  TValorCNAB(Currency v) : Valor(v) {}
  static TValorCNAB Data(vero::rtl::TDateTime d) {
    TValorCNAB v{int64_t{0}};
    v.Valor = d;
    return v;
  }
};

using TValoresCNAB = std::vector<std::pair<std::string_view, TValorCNAB>>;

// The record of the table filled with the values: every field filled and cut
// to its width. Raises EVidoZizave when the fields do not tile 1..tamanho
// exactly, when a value names no field, or when a field without a constant
// gets no value.
std::string MontarRegistroCNAB(TLayoutCNAB campos, int tamanho, const TValoresCNAB& valores);
// A record whose table comes in parts (a form's own head, a shared tail).
std::string MontarRegistroCNAB(std::initializer_list<TLayoutCNAB> partes, int tamanho, const TValoresCNAB& valores);
std::vector<TCampoCNAB> JuntarLayoutsCNAB(std::initializer_list<TLayoutCNAB> partes);

// The first character of a text, or the default for an empty one, so a
// one-position field (a branch or account digit) keeps its width.
std::string PrimeiroOuPadrao(std::string_view texto, char padrao);

// The whole text, or the default for an empty one (a digit field the
// assignor left blank).
std::string TextoOuPadrao(const std::string& texto, std::string_view padrao);

// Street, number and complement of an address field, a blank between each
// even when one is empty.
std::string EnderecoCNAB(const std::string& logradouro, const std::string& numero, const std::string& complemento);

// A floating value (an amount, a rate) in hundredths for a number field:
// halves away from zero, or to the even neighbour for the layouts that
// round so.
int64_t CentesimosCNAB(double valor);
int64_t CentesimosParCNAB(double valor);
// An amount in cents, its halves to the even neighbour, worked on the exact
// ten-thousandths of the currency value.
int64_t CentavosParCNAB(Currency valor);
// A currency amount in cents, halves away from zero.
int64_t CentavosMeioAcima(Currency valor);

// The line break between the records of one remittance text (a title's
// segments, a header's two records); the file is split on it when written.
inline constexpr const char* kQuebraRegistroCNAB = "\r\n";
// The records one after the other, apart by that break.
std::string JuntarRegistrosCNAB(const std::vector<std::string>& registros);

// The field of the table, or nullptr.
const TCampoCNAB* CampoCNAB(TLayoutCNAB campos, std::string_view nome);
// Upper case for CNAB records: only the letters a to z are raised, accented
// bytes stay as they are.
std::string MaiusculasASCII(std::string texto);

// A day count zero-filled to the field's width. A count that does not fit
// raises, naming the title by its document number (its nosso número
// without one), instead of being cut to its first digits.
std::string DiasRegistroCNAB(int64_t dias, int largura, TVozuTitulo* titulo);

// The characters of the named field in a line (blanks past its end); raises
// EVidoZizave for a name the table lacks.
std::string LerCampoCNAB(TLayoutCNAB campos, std::string_view nome, std::string_view linha);

// The named field of a return line as a date, ddmmyy when the field has 6
// positions and ddmmyyyy from its start otherwise (0 when it makes no date),
// or as an amount in cents (0 when it is no number).
vero::rtl::TDateTime LerDataCNAB(TLayoutCNAB campos, std::string_view nome, std::string_view linha);
Currency LerValorCNAB(TLayoutCNAB campos, std::string_view nome, std::string_view linha);
// The named field as a whole number (0 when it is no number) or as a text
// in UTF-8 without its surrounding blanks.
int64_t LerNumeroCNAB(TLayoutCNAB campos, std::string_view nome, std::string_view linha);
std::string LerTextoCNAB(TLayoutCNAB campos, std::string_view nome, std::string_view linha);

// The named field, raising EVidoZizave for a name the table lacks; and the
// same readings from a field so found, for a reader that looks its fields
// up once and reads them from every line of a file.
const TCampoCNAB& CampoExistenteCNAB(TLayoutCNAB campos, std::string_view nome);
std::string LerCampoCNAB(const TCampoCNAB& campo, std::string_view linha);
vero::rtl::TDateTime LerDataCNAB(const TCampoCNAB& campo, std::string_view linha);
Currency LerValorCNAB(const TCampoCNAB& campo, std::string_view linha);
int64_t LerNumeroCNAB(const TCampoCNAB& campo, std::string_view linha);
std::string LerTextoCNAB(const TCampoCNAB& campo, std::string_view linha);

// Which way a row of an occurrence table answers: a code some bank reads
// as one kind but writes for another has a row for each way.
enum class TSentidoOcorrenciaCNAB : uint8_t { Ambos, Leitura, Escrita };

// An occurrence: the bank's code, the kind it stands for, its text.
struct TOcorrenciaCNAB {
  int Codigo;
  TVozuTipoOcorrencia Tipo;
  std::string_view Texto;
  TSentidoOcorrenciaCNAB Sentido = TSentidoOcorrenciaCNAB::Ambos;
};
using TTabelaOcorrenciasCNAB = std::span<const TOcorrenciaCNAB>;

// The first row read for the code, or nullptr.
const TOcorrenciaCNAB* OcorrenciaDoCodigo(TTabelaOcorrenciasCNAB tabela, int codigo);
// The first row written for the kind, or nullptr.
const TOcorrenciaCNAB* OcorrenciaDoTipo(TTabelaOcorrenciasCNAB tabela, TVozuTipoOcorrencia tipo);
// The same, looking at a layout's own rows before the rows its layouts share.
const TOcorrenciaCNAB* OcorrenciaDoCodigo(TTabelaOcorrenciasCNAB propria, TTabelaOcorrenciasCNAB comum, int codigo);
const TOcorrenciaCNAB* OcorrenciaDoTipo(TTabelaOcorrenciasCNAB propria, TTabelaOcorrenciasCNAB comum,
                                        TVozuTipoOcorrencia tipo);

// A remittance instruction code of a kind in each layout.
struct TCodigoRemessaCNAB {
  TVozuTipoOcorrencia Tipo;
  std::string_view C240, C400;
};
// The kind's code in the layout, or the bank's default for kinds not listed.
std::string CodigoRemessaDoTipo(std::span<const TCodigoRemessaCNAB> tabela, TVozuTipoOcorrencia tipo, bool c240,
                                std::string_view padrao);

// A reason text of one occurrence kind; codes that are not numbers (PIX
// reasons) are kept as text.
struct TMotivoCNAB {
  TVozuTipoOcorrencia Tipo;
  std::string_view Codigo;
  std::string_view Texto;
};
using TTabelaMotivosCNAB = std::span<const TMotivoCNAB>;

// The reason of the kind whose code reads as the same number (so "7" and
// "07" agree); a code that is no number must match exactly.
const TMotivoCNAB* MotivoDoCodigo(TTabelaMotivosCNAB tabela, TVozuTipoOcorrencia tipo, std::string_view codigo);
// Whether the table has reasons for the kind at all.
bool TipoTemMotivos(TTabelaMotivosCNAB tabela, TVozuTipoOcorrencia tipo);

}  // namespace vero::boleto
