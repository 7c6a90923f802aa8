/*
 * Presents one bank to the rest of the component and forwards nearly all work to a replaceable
 * bank class object. That object holds the bank's numbers, sizes and layout rules; this class
 * itself keeps the chosen type and the payment place text. Changing the type swaps the object, so
 * whatever was written into the old one is gone. Choose the type first and adjust the layout
 * settings afterwards.
 */
#include "boleto/core/VozuBanco.h"

#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBancoClass.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

TVozuBanco::TVozuBanco(vero::rtl::TComponent* owner)
    : TComponent(owner), fVidoZizave(dynamic_cast<TVidoZizave*>(owner)) {
  // dynamic_cast gives null both for a null owner and for one of another type, so either case
  // raises before a bank class exists.
  if (fVidoZizave == nullptr) throw EVidoZizave("Aowner deve ser do tipo TVidoZizave");
  // Until a type is chosen the plain base class serves, so the forwarding methods have an object
  // to call.
  fBancoClass = std::make_unique<TVozuBancoClass>(this);
}

// Defined here, where TVozuBancoClass is a complete type, as the unique_ptr needs in order to
// delete it.
TVozuBanco::~TVozuBanco() = default;

void TVozuBanco::SetTipoCobranca(TVozuTipoCobranca value) {
  // Setting the current type again is a no-op: adjusted layout settings stay and the event does
  // not fire.
  if (value == fTipoCobranca) return;
  // Must run while the old bank class still exists. A text equal to the old bank's default is
  // dropped so that the next read asks the new bank; a text the user wrote differently is carried
  // over.
  if (fLocalPagamento == fBancoClass->DefineLocalPagamento()) fLocalPagamento.clear();
  fBancoClass.reset();
  fBancoClass = CriarBancoClass(value, this);
  fTipoCobranca = value;
  // Fired last, so a handler already sees the new bank class and type.
  if (fVidoZizave->OnQuandoAlterarBanco) fVidoZizave->OnQuandoAlterarBanco(this);
}

void TVozuBanco::SubstituirBancoClass(std::unique_ptr<TVozuBancoClass> layout) {
  // Takes ownership and destroys the previous layout. The type, the payment place text and the
  // change event are left untouched, and a null argument is ignored.
  if (layout != nullptr) fBancoClass = std::move(layout);
}

// Read from the current bank class at each call, so the answer changes along with the type.
int TVozuBanco::Numero() const { return fBancoClass->Numero; }
int TVozuBanco::Digito() const { return fBancoClass->Digito; }
std::string TVozuBanco::Nome() const { return fBancoClass->Nome; }
int TVozuBanco::TamanhoMaximoNossoNum() const { return fBancoClass->TamanhoMaximoNossoNum; }
// Written into the bank class object, so the value is lost when another type is chosen or the
// layout is replaced. The other setters that forward to fBancoClass behave the same way.
void TVozuBanco::SetTamanhoMaximoNossoNum(int value) { fBancoClass->TamanhoMaximoNossoNum = value; }
// The reference points into the bank class; copy the lines if they must outlive a change of type.
const std::vector<std::string>& TVozuBanco::OrientacoesBanco() const { return fBancoClass->OrientacoesBanco; }
void TVozuBanco::SetOrientacoesBanco(const std::vector<std::string>& value) { fBancoClass->OrientacoesBanco = value; }

std::string TVozuBanco::LocalPagamento() {
  // Empty means not decided yet: the first read fetches the bank's default and stores it, which is
  // why this getter is not const.
  if (fLocalPagamento.empty()) fLocalPagamento = fBancoClass->DefineLocalPagamento();
  return fLocalPagamento;
}

// Only trailing blanks go. A text made of spaces becomes empty, so the next read returns the
// bank's default again.
void TVozuBanco::SetLocalPagamento(const std::string& value) { fLocalPagamento = vero::rtl::TrimRight(value); }

int TVozuBanco::NumeroCorrespondente() const { return fBancoClass->NumeroCorrespondente; }
int TVozuBanco::LayoutVersaoArquivo() const { return fBancoClass->LayoutVersaoArquivo; }
void TVozuBanco::SetLayoutVersaoArquivo(int value) { fBancoClass->LayoutVersaoArquivo = value; }
int TVozuBanco::LayoutVersaoLote() const { return fBancoClass->LayoutVersaoLote; }
void TVozuBanco::SetLayoutVersaoLote(int value) { fBancoClass->LayoutVersaoLote = value; }
int TVozuBanco::CasasDecimaisMoraJuros() const { return fBancoClass->CasasDecimaisMoraJuros; }
void TVozuBanco::SetCasasDecimaisMoraJuros(int value) { fBancoClass->CasasDecimaisMoraJuros = value; }
std::string TVozuBanco::DensidadeGravacao() const { return fBancoClass->DensidadeGravacao; }
void TVozuBanco::SetDensidadeGravacao(const std::string& value) { fBancoClass->DensidadeGravacao = value; }
int TVozuBanco::TamanhoAgencia() const { return fBancoClass->TamanhoAgencia; }
int TVozuBanco::TamanhoConta() const { return fBancoClass->TamanhoConta; }
int TVozuBanco::TamanhoCarteira() const { return fBancoClass->TamanhoCarteira; }
std::string TVozuBanco::CodigosMoraAceitos() const { return fBancoClass->CodigosMoraAceitos; }
std::string TVozuBanco::CodigosGeracaoAceitos() const { return fBancoClass->CodigosGeracaoAceitos; }

std::string TVozuBanco::DescricaoTipoOcorrencia(TVozuTipoOcorrencia tipo) const {
  return fBancoClass->DescricaoTipoOcorrencia(tipo);
}
std::string TVozuBanco::DescricaoTipoAlteracao(uint8_t tipo) const { return fBancoClass->DescricaoTipoAlteracao(tipo); }
std::string TVozuBanco::CodigoTipoAlteracao(uint8_t tipo) const { return fBancoClass->CodigoTipoAlteracao(tipo); }
std::string TVozuBanco::DescricaoMotivoRejeicao(TVozuTipoOcorrencia tipo, int motivo) const {
  return fBancoClass->DescricaoMotivoRejeicao(tipo, motivo);
}
std::string TVozuBanco::DigitoNossoNumero(TVozuTitulo* titulo) const { return fBancoClass->DigitoNossoNumero(titulo); }
int TVozuBanco::CalculaTamanhoNossoNumero(const std::string& carteira, const std::string& nossoNumero,
                                          const std::string& convenio) const {
  return fBancoClass->CalculaTamanhoNossoNumero(carteira, nossoNumero, convenio);
}
std::string TVozuBanco::FormataCarteira(TVozuTitulo* titulo) const { return fBancoClass->FormataCarteira(titulo); }
std::string TVozuBanco::FormataNossoNumero(TVozuTitulo* titulo) const { return fBancoClass->FormataNossoNumero(titulo); }
std::string TVozuBanco::ComporCodigoBarras(TVozuTitulo* titulo) const { return fBancoClass->ComporCodigoBarras(titulo); }
std::string TVozuBanco::ComporLinhaDigitavel(const std::string& codigoBarras, TVozuTitulo* titulo) const {
  return fBancoClass->ComporLinhaDigitavel(codigoBarras, titulo);
}
std::string TVozuBanco::LinhaDigitavelNumerica(const std::string& codigoBarras) const {
  // Reuses the formatted line and keeps only its digits, so "00190.00009" becomes "0019000009".
  // The title passed is null, so a ComporLinhaDigitavel reached from here cannot count on having
  // one.
  return vero::foundation::OnlyNumber(fBancoClass->ComporLinhaDigitavel(codigoBarras, nullptr));
}
std::string TVozuBanco::FormataCodigoCedente(TVozuTitulo* titulo) const {
  return fBancoClass->FormataCodigoCedente(titulo);
}
// The 400 methods work on the caller's vector of lines, while the 240 header, detail and trailer
// return their text for the caller to store.
void TVozuBanco::MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) const {
  fBancoClass->MontarHeaderRemessa400(numeroRemessa, remessa);
}
void TVozuBanco::MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) const {
  fBancoClass->MontarDetalheRemessa400(titulo, remessa);
}
void TVozuBanco::MontarTrailerRemessa400(std::vector<std::string>& remessa) const {
  fBancoClass->MontarTrailerRemessa400(remessa);
}
std::string TVozuBanco::MontarHeaderRemessa240(int numeroRemessa) const {
  return fBancoClass->MontarHeaderRemessa240(numeroRemessa);
}
std::string TVozuBanco::MontarDetalheRemessa240(TVozuTitulo* titulo) const {
  return fBancoClass->MontarDetalheRemessa240(titulo);
}
// Receives the lines built so far as read-only input, so it comes after the header and the
// details.
std::string TVozuBanco::MontarTrailerRemessa240(const std::vector<std::string>& remessa) const {
  return fBancoClass->MontarTrailerRemessa240(remessa);
}
// Takes the vector by non-const reference, so the numbering can change the caller's lines in
// place.
void TVozuBanco::NumerarRemessa240(std::vector<std::string>& remessa) const {
  fBancoClass->NumerarRemessa240(remessa);
}
// Const covers only this object's own members: the bank class behind the pointer can still be
// modified during the call.
void TVozuBanco::ProcessarRetorno400(const std::vector<std::string>& retorno) const {
  fBancoClass->ProcessarRetorno400(retorno);
}
void TVozuBanco::ProcessarRetorno240(const std::vector<std::string>& retorno) const {
  fBancoClass->ProcessarRetorno240(retorno);
}
std::string TVozuBanco::NomeArquivoRemessa() const { return fBancoClass->NomeArquivoRemessa(); }
// This check and the ones below return nothing, so a caller gets no result to test.
void TVozuBanco::ValidaNomeCedente() const { fBancoClass->ValidaNomeCedente(); }
void TVozuBanco::ValidaConta() const { fBancoClass->ValidaConta(); }
void TVozuBanco::ValidaContaDigito() const { fBancoClass->ValidaContaDigito(); }
void TVozuBanco::ValidaAgencia() const { fBancoClass->ValidaAgencia(); }
void TVozuBanco::ValidaAgenciaDigito() const { fBancoClass->ValidaAgenciaDigito(); }
void TVozuBanco::ValidaIndicadorSituacao() const { fBancoClass->ValidaIndicadorSituacao(); }

}  // namespace vero::boleto
