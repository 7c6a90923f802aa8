/*
 * Writes and reads Sofisa's CNAB 400 files on top of the Itaú class, whose behaviour stays in
 * force wherever nothing is overridden here. For a remittance, the detail method checks the
 * carteira, settles the protest instruction on the title, joins the shared Sofisa values with its
 * own and hands them on to be appended. For a return, the bank number is switched to 637 while the
 * inherited reader runs and is then put back. The occurrence codes of the return are looked up in
 * this layout's own table.
 */
#include "boleto/banks/VozuBancoSofisaItau.h"

#include "boleto/banks/VozuBancoSofisaComum.h"
#include "boleto/banks/tabelas/VozuBancoSofisaOcorrencias.h"
#include "boleto/core/PadraoCNAB.h"
#include "boleto/core/VidoZizave.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;
using F = TFormatoCampoCNAB;
using T = TVozuTipoOcorrencia;
using R = TRegistroPadraoCNAB;

namespace {
// The detail carries 341 as its bank while the file's header says 637. The transmission code sits
// at 18 to 37, the same positions ProcessarRetorno400 reads back from a return.
constexpr TDiferencaCNAB kDifDetalhe400[] = {
    IncluirCampo({"TipoInscricao", 2, 2, F::Numero}),
    IncluirCampo({"CNPJCPFCedente", 4, 14, F::Numero}),
    IncluirCampo({"CodigoTransmissao", 18, 20, F::Texto}),
    IncluirCampo({"Zeros", 63, 11, F::Numero, "00000000000"}),
    IncluirCampo({"NossoNumero", 74, 13, F::Numero}),
    IncluirCampo({"CodigoMulta", 90, 1, F::Numero}),
    IncluirCampo({"Multa", 91, 13, F::Numero}),
    IncluirCampo({"DiasMulta", 104, 2, F::Numero}),
    // Carteira 109, the only one taken, goes as code 4.
    IncluirCampo({"Carteira", 108, 1, F::Numero, "4"}),
    IncluirCampo({"Banco", 140, 3, F::Numero, "341"}),
    IncluirCampo({"AgenciaCobradora", 143, 5, F::Numero, "00000"}),
    IncluirCampo({"EspecieDoc", 148, 2, F::Texto}),
    IncluirCampo({"Instrucao1", 157, 2, F::Numero}),
    IncluirCampo({"Instrucao2", 159, 2, F::Numero}),
    IncluirCampo({"MoraJuros", 161, 13, F::Numero}),
    IncluirCampo({"NomeAvalista", 352, 30, F::Texto}),
    IncluirCampo({"DiasProtesto", 392, 2, F::Numero}),
    IncluirCampo({"Zero", 394, 1, F::Numero, "0"}),
};
TLayoutCNAB Detalhe400() {
  static const TLayoutBancoCNAB t{"Sofisa Itau", R::Detalhe400, kDifDetalhe400};
  return t;
}

// Compares the trimmed text but returns an unknown kind exactly as it came, so "DM " gives "01"
// while "XY" stays "XY".
std::string CodigoEspecie(const std::string& especie) {
  static constexpr std::pair<std::string_view, std::string_view> kEspecies[] = {
      {"DM", "01"}, {"NP", "02"}, {"CH", "03"}, {"LC", "04"}, {"RC", "05"}, {"AP", "08"}, {"DS", "12"}, {"99", "99"},
  };
  const std::string chave = vero::rtl::Trim(especie);
  for (const auto& [sigla, codigo] : kEspecies)
    if (chave == sigla) return std::string(codigo);
  return especie;
}

// Gives the bank its own number back however the reading ends.
class TRestaurarNumero {
 public:
  // Remembers the value at construction, so it must be created before the number is changed.
  explicit TRestaurarNumero(int& numero) : fNumero(numero), fValor(numero) {}
  ~TRestaurarNumero() { fNumero = fValor; }
  // Copying is ruled out because each copy would write the number back again at the end of its own
  // life.
  TRestaurarNumero(const TRestaurarNumero&) = delete;
  TRestaurarNumero& operator=(const TRestaurarNumero&) = delete;

 private:
  int& fNumero;
  int fValor;
};
}  // namespace

std::unique_ptr<TVozuBancoClass> CriarBancoSofisaItau(TVozuBanco* owner) {
  return std::make_unique<TVozuBancoSofisaItau>(owner);
}

// Only the name and the correspondent number are set; Numero keeps what the Itaú constructor gave
// it.
TVozuBancoSofisaItau::TVozuBancoSofisaItau(TVozuBanco* owner) : TVozuBancoItau(owner) {
  Nome = "BANCO SOFISA SA";
  NumeroCorrespondente = 637;
}

// A code missing from the table becomes the general "other occurrences" kind instead of an error,
// so one unfamiliar code does not stop the reading.
TVozuTipoOcorrencia TVozuBancoSofisaItau::TipoOcorrenciaDoCodigo(int codigo) {
  const TOcorrenciaCNAB* o = OcorrenciaDoCodigo(kRetornoSofisaItau, codigo);
  return o != nullptr ? o->Tipo : T::toRetornoOutrasOcorrencias;
}

// The code is Itaú's for the kind; the text is this layout's for the code.
std::string TVozuBancoSofisaItau::DescricaoTipoOcorrencia(T tipo) {
  const TOcorrenciaCNAB* o = OcorrenciaDoCodigo(kRetornoSofisaItau, static_cast<int>(NumeroOuZero(CodigoDoTipoOcorrencia(tipo))));
  // A kind whose code is not in this layout's table gives an empty text.
  return o != nullptr ? std::string(o->Texto) : std::string();
}

void TVozuBancoSofisaItau::MontarHeaderRemessa400(int, std::vector<std::string>& remessa) {
  MontarHeaderSofisa400(*this, remessa);
}

std::string TVozuBancoSofisaItau::MontarHeaderRemessa240(int) {
  throw vero::rtl::Exception("Não permitido para o layout deste banco.");
}

void TVozuBancoSofisaItau::MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) {
  // Checked before anything else, so a refused title is left unchanged and adds no record.
  if (NumeroOuZero(titulo->Carteira()) != 109)
    throw vero::rtl::Exception("Carteira não permitida, aceita por enquanto apenas carteira 109(Código 4).");
  std::string dias = "00";
  // A protest date that is unset, or not later than the due date, sends "00" and leaves the
  // instructions alone.
  if (titulo->DataProtesto() > 0 && titulo->DataProtesto() > titulo->Vencimento()) {
    dias = DiasAposVencimentoSofisa(titulo, titulo->DataProtesto());
    const std::string i1 = vero::rtl::Trim(titulo->Instrucao1), i2 = vero::rtl::Trim(titulo->Instrucao2);
    // The conditional picks which field receives "06": the first instruction if it is blank,
    // otherwise the second, replacing what was there. So "02" and "05" become "02" and "06". The
    // title itself is changed, and a second run finds the "06" and adds nothing.
    if (i1 != "06" && i2 != "06") (i1.empty() ? titulo->Instrucao1 : titulo->Instrucao2) = "06";
  }
  const TVozuSacado* s = titulo->Sacado();
  const std::string nosso = titulo->GetNossoNumero();
  // Only the first invoice is used. A title without invoices sends 44 zeros, not an empty key, and
  // so still gets the 444-position record.
  const std::string chave =
      titulo->ListaDadosNFe()->Count() > 0 ? titulo->ListaDadosNFe()->GetObject(0)->ChaveNFe : std::string(44, '0');
  // Dates before the year 2000 are taken as no discount date and sent as zero.
  const vero::rtl::TDateTime desconto =
      titulo->DataDesconto < vero::rtl::EncodeDate(2000, 1, 1) ? vero::rtl::TDateTime(0) : titulo->DataDesconto;
  // Must follow the protest step above, since it copies the instructions from the title. With only
  // the header written, the sequence is 2.
  TValoresCNAB valores = ValoresDetalheSofisa(*this, titulo, dias, static_cast<int64_t>(remessa.size()) + 1);
  // A longer nosso número loses digits on the left, keeping the last 13 that fit the field.
  valores.insert(valores.end(), {
                                    {"NossoNumero", nosso.size() > 13 ? nosso.substr(nosso.size() - 13) : nosso},
                                    {"NumeroDocumento", titulo->NumeroDocumento},
                                    {"EspecieDoc", PadLeft(CodigoEspecie(titulo->EspecieDoc), 2, ' ')},
                                    {"DataDesconto", TValorCNAB::Data(desconto)},
                                    {"EnderecoSacado", s->Logradouro + " " + s->Numero},
                                    {"NomeAvalista", s->NomeSacado},
                                });
  AcrescentarDetalheSofisa(*this, titulo, Detalhe400(), valores, chave, remessa);
}

void TVozuBancoSofisaItau::ProcessarRetorno400(const std::vector<std::string>& retorno) {
  // Built before the assignment below, so the value it keeps is the bank's own number.
  TRestaurarNumero restaurar{Numero};
  Numero = NumeroCorrespondente;
  // Numero is already 637 at this point, so a header naming 341 is refused. The default of -1
  // matches neither number, so a header without a readable one is refused too.
  const int64_t banco = NumeroOuPadrao(CampoLinha(retorno.at(0), 77, 79), -1);
  if (banco != Numero && banco != NumeroCorrespondente)
    throw vero::rtl::Exception(VidoZizave()->NomeArqRetorno + "não é um arquivo de retorno do " + Nome);
  // Set before the inherited reader runs. The guard above restores only Numero, so this code stays
  // changed even if the reading fails.
  Cedente()->CodigoCedente = vero::rtl::Trim(CampoLinha(LinhaOuVazia(retorno, 1), 18, 37));
  TVozuBancoItau::ProcessarRetorno400(retorno);
}

}  // namespace vero::boleto
