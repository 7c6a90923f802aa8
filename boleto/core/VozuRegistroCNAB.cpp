/*
 * Writes and reads fixed-width CNAB records from layouts, and looks up occurrence, remittance and
 * reason codes in the banks' tables. For writing, MontarRegistroCNAB walks the layout in order,
 * formats each field and checks that the pieces meet without gaps. For reading, the functions
 * taking a field name find the field first and then hand over to the version taking the field
 * itself. The lookups are linear scans in which the first matching row wins, so row order in a
 * table matters. Nothing here keeps state between calls.
 */
#include "boleto/core/VozuRegistroCNAB.h"

#include <cmath>

#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBancoClass.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;

namespace {
// Each value through the shared fixed-width routine of its type: texts and
// numbers aligned by the field's kind, amounts and dates in their own form.
std::string Formatar(const TValorCNAB& valor, const TCampoCNAB& campo) {
  if (const auto* texto = std::get_if<std::string>(&valor.Valor)) {
    // A line break inside a value would split the record in the file.
    if (texto->find_first_of("\r\n") == std::string::npos) return vero::documents::AjustarFixo(campo, *texto);
    std::string limpo = *texto;
    // Each break is replaced by one space, so the text keeps its length.
    for (char& c : limpo)
      if (c == '\r' || c == '\n') c = ' ';
    return vero::documents::AjustarFixo(campo, limpo);
  }
  if (const auto* numero = std::get_if<int64_t>(&valor.Valor)) return vero::documents::NumeroFixo(campo, *numero);
  if (const auto* quantia = std::get_if<Currency>(&valor.Valor)) return vero::documents::CentavosFixos(campo, *quantia);
  return vero::documents::DataFixa(campo, std::get<vero::rtl::TDateTime>(valor.Valor));
}
}  // namespace

std::string MaiusculasASCII(std::string texto) { return vero::rtl::UpperCase(texto); }

// Negative terms count as 0. With a width of 2, 5 gives "05" and 120 throws, naming the title by
// its document number or, when that is blank, by its GetNossoNumero. The title is dereferenced
// only in that failing case.
std::string DiasRegistroCNAB(int64_t dias, int largura, TVozuTitulo* titulo) {
  std::string texto = std::to_string(dias < 0 ? 0 : dias);
  if (static_cast<int>(texto.size()) > largura) {
    const std::string documento = vero::rtl::Trim(titulo->NumeroDocumento);
    throw EVidoZizave("Prazo de " + texto + " dias não cabe em " + std::to_string(largura) + " posições no título " +
                      (documento.empty() ? titulo->GetNossoNumero() : documento));
  }
  // The width test above keeps this unsigned subtraction from wrapping round.
  return std::string(static_cast<size_t>(largura) - texto.size(), '0') + texto;
}

std::string PrimeiroOuPadrao(std::string_view texto, char padrao) {
  return texto.empty() ? std::string(1, padrao) : std::string(texto.substr(0, 1));
}

std::string TextoOuPadrao(const std::string& texto, std::string_view padrao) {
  return texto.empty() ? std::string(padrao) : texto;
}

std::string EnderecoCNAB(const std::string& logradouro, const std::string& numero, const std::string& complemento) {
  return logradouro + " " + numero + " " + complemento;
}

int64_t CentesimosCNAB(double valor) { return vero::documents::CentavosDeReal(valor); }

int64_t CentesimosParCNAB(double valor) { return std::llrint(valor * 100.0); }

// Rounds halves to the even cent using integers alone. Raw 12250 leaves 122 and a remainder of 50,
// and stays 122 because that is even; raw 12350 goes from 123 to 124. The sign is put back at the
// end, so negatives mirror positives.
int64_t CentavosParCNAB(Currency valor) {
  const int64_t raw = valor.Raw();
  const int64_t absoluto = raw < 0 ? -raw : raw;
  int64_t q = absoluto / 100;
  const int64_t r = absoluto % 100;
  if (r > 50 || (r == 50 && (q % 2) == 1)) ++q;
  return raw < 0 ? -q : q;
}

// Rounds halves away from zero: raw 12250 gives 123 and -12250 gives -123. Integer division
// truncates towards zero, hence the 50 takes the sign of the value.
int64_t CentavosMeioAcima(Currency valor) {
  const int64_t r = valor.Raw();
  return (r >= 0 ? r + 50 : r - 50) / 100;
}

std::string JuntarRegistrosCNAB(const std::vector<std::string>& registros) {
  std::string texto;
  for (const std::string& r : registros) {
    // The break goes between records, with none after the last.
    if (!texto.empty()) texto += kQuebraRegistroCNAB;
    texto += r;
  }
  return texto;
}

// The pointer refers to the layout's own storage and is valid only as long as that is.
const TCampoCNAB* CampoCNAB(TLayoutCNAB campos, std::string_view nome) {
  for (const TCampoCNAB& c : campos)
    if (c.Nome == nome) return &c;
  return nullptr;
}

const TCampoCNAB& CampoExistenteCNAB(TLayoutCNAB campos, std::string_view nome) {
  const TCampoCNAB* campo = CampoCNAB(campos, nome);
  if (campo == nullptr) throw EVidoZizave("Campo de registro CNAB desconhecido: " + std::string(nome));
  return *campo;
}

std::string LerCampoCNAB(const TCampoCNAB& campo, std::string_view linha) {
  return vero::documents::TrechoFixo(campo, linha);
}

vero::rtl::TDateTime LerDataCNAB(const TCampoCNAB& campo, std::string_view linha) {
  return vero::documents::DataLidaFixa(campo, linha);
}

Currency LerValorCNAB(const TCampoCNAB& campo, std::string_view linha) {
  return vero::documents::CentavosLidosFixo(LerCampoCNAB(campo, linha));
}

int64_t LerNumeroCNAB(const TCampoCNAB& campo, std::string_view linha) {
  return vero::documents::NumeroLidoFixo(LerCampoCNAB(campo, linha));
}

std::string LerTextoCNAB(const TCampoCNAB& campo, std::string_view linha) {
  return vero::documents::TextoLidoFixo(LerCampoCNAB(campo, linha));
}

// A name absent from the layout throws here, so a misspelling cannot pass for an empty field.
std::string LerCampoCNAB(TLayoutCNAB campos, std::string_view nome, std::string_view linha) {
  return LerCampoCNAB(CampoExistenteCNAB(campos, nome), linha);
}

vero::rtl::TDateTime LerDataCNAB(TLayoutCNAB campos, std::string_view nome, std::string_view linha) {
  return LerDataCNAB(CampoExistenteCNAB(campos, nome), linha);
}

Currency LerValorCNAB(TLayoutCNAB campos, std::string_view nome, std::string_view linha) {
  return LerValorCNAB(CampoExistenteCNAB(campos, nome), linha);
}

int64_t LerNumeroCNAB(TLayoutCNAB campos, std::string_view nome, std::string_view linha) {
  return LerNumeroCNAB(CampoExistenteCNAB(campos, nome), linha);
}

std::string LerTextoCNAB(TLayoutCNAB campos, std::string_view nome, std::string_view linha) {
  return LerTextoCNAB(CampoExistenteCNAB(campos, nome), linha);
}

std::string MontarRegistroCNAB(TLayoutCNAB campos, int tamanho, const TValoresCNAB& valores) {
  // Done up front because the loop below goes by the layout's fields and would silently pass over
  // a value whose name matches none.
  for (const auto& [nome, valor] : valores)
    if (CampoCNAB(campos, nome) == nullptr)
      throw EVidoZizave("Campo de registro CNAB desconhecido: " + std::string(nome));
  std::string registro;
  registro.reserve(static_cast<size_t>(tamanho));
  // Positions count characters: the file is written in a one-byte code page.
  // Each piece is measured once as it is added.
  int caracteres = 0;
  for (const TCampoCNAB& campo : campos) {
    // Each field must start right after what has been written: after 8 characters the next Inicio
    // has to be 9. This catches gaps and overlaps in the layout, and also an earlier piece that
    // came out at the wrong width.
    if (campo.Inicio != caracteres + 1 || campo.Tamanho <= 0)
      throw EVidoZizave("Registro CNAB com campo fora de posição: " + std::string(campo.Nome));
    const TValorCNAB* valor = nullptr;
    // There is no early exit, so when a name is given twice the last value is used.
    for (const auto& [nome, v] : valores)
      if (nome == campo.Nome) valor = &v;
    std::string peca;
    // A supplied value takes precedence over the layout's constant. Without either, only an
    // unnamed text field is filled with blanks; a named one throws, so a forgotten value cannot go
    // out as spaces.
    if (valor != nullptr) {
      peca = Formatar(*valor, campo);
    } else if (!campo.Constante.empty()) {
      peca = vero::documents::AjustarFixo(campo, campo.Constante);
    } else if (campo.Formato == TFormatoCampoCNAB::Texto && campo.Nome.empty()) {
      peca = Space(campo.Tamanho);
    } else {
      throw EVidoZizave("Campo de registro CNAB sem valor: " + std::string(campo.Nome));
    }
    caracteres += LengthNativeString(peca);
    registro += peca;
  }
  // The checks above compare neighbouring fields, so only this one notices a layout that ends
  // short of the record or runs past it.
  if (caracteres != tamanho)
    throw EVidoZizave("Registro CNAB com " + std::to_string(caracteres) + " posições em vez de " +
                      std::to_string(tamanho));
  return registro;
}

// The parts must be given in record order, since the fields are joined without sorting.
std::vector<TCampoCNAB> JuntarLayoutsCNAB(std::initializer_list<TLayoutCNAB> partes) {
  std::vector<TCampoCNAB> campos;
  for (TLayoutCNAB parte : partes) campos.insert(campos.end(), parte.begin(), parte.end());
  return campos;
}

std::string MontarRegistroCNAB(std::initializer_list<TLayoutCNAB> partes, int tamanho, const TValoresCNAB& valores) {
  return MontarRegistroCNAB(JuntarLayoutsCNAB(partes), tamanho, valores);
}

// Rows marked Escrita are skipped here and rows marked Leitura in OcorrenciaDoTipo, so a table can
// hold one-way rows beside those that serve both directions.
const TOcorrenciaCNAB* OcorrenciaDoCodigo(TTabelaOcorrenciasCNAB tabela, int codigo) {
  for (const TOcorrenciaCNAB& o : tabela)
    if (o.Codigo == codigo && o.Sentido != TSentidoOcorrenciaCNAB::Escrita) return &o;
  return nullptr;
}

const TOcorrenciaCNAB* OcorrenciaDoTipo(TTabelaOcorrenciasCNAB tabela, TVozuTipoOcorrencia tipo) {
  for (const TOcorrenciaCNAB& o : tabela)
    if (o.Tipo == tipo && o.Sentido != TSentidoOcorrenciaCNAB::Leitura) return &o;
  return nullptr;
}

// The layout's own row hides a shared row with the same code; null means neither table has it.
const TOcorrenciaCNAB* OcorrenciaDoCodigo(TTabelaOcorrenciasCNAB propria, TTabelaOcorrenciasCNAB comum, int codigo) {
  const TOcorrenciaCNAB* o = OcorrenciaDoCodigo(propria, codigo);
  return o != nullptr ? o : OcorrenciaDoCodigo(comum, codigo);
}

const TOcorrenciaCNAB* OcorrenciaDoTipo(TTabelaOcorrenciasCNAB propria, TTabelaOcorrenciasCNAB comum,
                                        TVozuTipoOcorrencia tipo) {
  const TOcorrenciaCNAB* o = OcorrenciaDoTipo(propria, tipo);
  return o != nullptr ? o : OcorrenciaDoTipo(comum, tipo);
}

// The default applies only to a kind without a row; a listed kind returns its column as it stands,
// even if empty.
std::string CodigoRemessaDoTipo(std::span<const TCodigoRemessaCNAB> tabela, TVozuTipoOcorrencia tipo, bool c240,
                                std::string_view padrao) {
  for (const TCodigoRemessaCNAB& r : tabela)
    if (r.Tipo == tipo) return std::string(c240 ? r.C240 : r.C400);
  return std::string(padrao);
}

const TMotivoCNAB* MotivoDoCodigo(TTabelaMotivosCNAB tabela, TVozuTipoOcorrencia tipo, std::string_view codigo) {
  // All-digit codes are compared as numbers, so "3" finds "03"; others, such as "A1", must match
  // exactly.
  const bool numerico = !codigo.empty() && TextoSoDigitos(codigo);
  // Eighteen digits always fit in 64 bits, so the cut keeps stoll from throwing on a longer code.
  const int64_t numero = numerico ? std::stoll(std::string(codigo.substr(0, 18))) : -1;
  for (const TMotivoCNAB& m : tabela) {
    if (m.Tipo != tipo) continue;
    if (numerico ? (TextoSoDigitos(m.Codigo) && std::stoll(std::string(m.Codigo)) == numero) : m.Codigo == codigo)
      return &m;
  }
  return nullptr;
}

// Lets a caller tell a kind with no reasons at all from one that merely lacks a given code, which
// MotivoDoCodigo answers alike with null.
bool TipoTemMotivos(TTabelaMotivosCNAB tabela, TVozuTipoOcorrencia tipo) {
  for (const TMotivoCNAB& m : tabela)
    if (m.Tipo == tipo) return true;
  return false;
}

}  // namespace vero::boleto
