/*
 * Gives a boleto title its behaviour: setters that normalise or refuse values by the rules of the
 * owner's bank and assignor, and calls that print, export or mail it through the owning component.
 * Protest and negativation each keep a date and a day count tied to the due date; a setter blanks
 * the one that must give way, then the shared routine derives it from the other. The carteira
 * takes part in the nosso número's length, so it is set first. The web answer is drawn on when the
 * nosso número or the PIX data are read. A refused value raises before the stored one changes.
 */
#include "boleto/core/VozuTitulo.h"

#include <cmath>

#include "boleto/core/VidoZizave.h"
#include "boleto/core/ZovoVidadaVOClass.h"
#include "boleto/pix/VozuPIXBRCode.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilMath.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;
using vero::rtl::DayOfTheWeek;

namespace {
// Days count from Monday as 1, so 6 and 7 are Saturday and Sunday. Holidays are not considered
// anywhere in these date rules.
bool FimDeSemana(TDateTime d) { return DayOfTheWeek(d) >= 6; }

TDateTime ProximoDiaUtil(TDateTime d) {
  while (FimDeSemana(d)) d += 1;
  return d;
}

// Monday-to-Friday days after inicio up to and including fim.
int DiasUteisEntre(TDateTime inicio, TDateTime fim) {
  int dias = 0;
  // Both ends lose their time of day, and the count starts the day after inicio: Friday to the
  // next Tuesday gives 2 (Monday and Tuesday). A fim on or before inicio gives 0.
  for (TDateTime d = std::floor(inicio) + 1; d <= std::floor(fim); d += 1)
    if (!FimDeSemana(d)) ++dias;
  return dias;
}

// The counterpart of DiasUteisEntre: each step moves one day on and then past a weekend, so Friday
// plus 1 is Monday and plus 2 is Tuesday. Zero days returns the start day even when it falls on a
// weekend.
TDateTime SomarDiasUteis(TDateTime inicio, int dias) {
  TDateTime d = std::floor(inicio);
  for (int i = 0; i < dias; ++i) d = ProximoDiaUtil(d + 1);
  return d;
}

// Shared by protest and negativation: the days follow from the date when
// there is one, else the date from the days.
void Atualizar(TDateTime vencimento, TDateTime& data, int32_t& dias, TVozuTipoDiasIntrucao tipo) {
  // Without a due date nothing can be derived, so the value given is kept as it is until
  // SetVencimento runs this again.
  if (vencimento <= 0) return;
  const bool uteis = tipo == TVozuTipoDiasIntrucao::diUteis;
  // The date wins when both are set. With running days, due on the 10th and 5 days give the 15th;
  // moving the due date to the 12th then keeps the 15th and turns the days into 3.
  if (data > 0) {
    dias = uteis ? DiasUteisEntre(vencimento, data) : static_cast<int32_t>(vero::rtl::DaysBetween(data, vencimento));
  } else if (dias > 0) {
    data = uteis ? SomarDiasUteis(vencimento, dias) : std::floor(vencimento) + dias;
  }
}

// Moves a weekend date on to Monday when business days are counted. Zero means no date and must
// stay zero, or clearing a date could turn it into a real one.
TDateTime AjustarData(TDateTime value, TVozuTipoDiasIntrucao tipo) {
  if (value != 0 && tipo == TVozuTipoDiasIntrucao::diUteis) return ProximoDiaUtil(value);
  return value;
}
}  // namespace

std::string TVozuOcorrencia::Descricao() const {
  return fTitulo->VidoZizave()->Banco()->DescricaoTipoOcorrencia(Tipo);
}

int TVozuListadeNFes::Add(std::unique_ptr<TVozuDadosNFe> item) {
  fItens.push_back(std::move(item));
  return Count() - 1;
}

TVozuDadosNFe* TVozuListadeNFes::GetObject(int index) const {
  if (index < 0 || index >= Count()) throw EVidoZizave("Índice fora da lista: " + std::to_string(index));
  return fItens[static_cast<size_t>(index)].get();
}

void TVidoZizavePIXQRCode::PIXQRCodeDinamico(const std::string& URL, const std::string& TXID, TVozuTitulo* titulo) {
  if (URL.empty() || TXID.empty()) throw EVidoZizave("URL e TXID é obrigatório!");
  TVozuCedente* cedente = titulo->VidoZizave()->Cedente();
  TVozuPIXQRCodeDinamico pix;
  pix.IgnoreErrors = true;
  pix.SetMerchantName(cedente->Nome);
  pix.SetMerchantCity(cedente->Cidade);
  pix.SetPostalCode(Poem_Zeros(OnlyNumber(cedente->CEP), 8));
  pix.SetURL(URL);
  // Once emv is filled here, GetQrCode no longer replaces these three values with the web
  // answer's.
  url = URL;
  txId = TXID;
  emv = pix.AsString();
}

TVozuTitulo::TVozuTitulo(TVidoZizave* owner)
    : fVidoZizave(owner),
      fSacado(std::make_unique<TVozuSacado>()),
      fOcorrenciaOriginal(std::make_unique<TVozuOcorrencia>(this)),
      fLiquidacao(std::make_unique<TVozuTituloLiquidacao>()),
      fListaDadosNFe(std::make_unique<TVozuListadeNFes>()),
      fQrCode(std::make_unique<TVidoZizavePIXQRCode>()),
      fRetornoWeb(std::make_unique<TVidoZizaveRetornoWS>()) {
  // These defaults are copied once from the bank and the assignor, so the owner needs both in
  // place before a title is created, and later changes to them do not reach this title.
  LocalPagamento = owner->Banco()->LocalPagamento();
  DataProcessamento = vero::rtl::Now();
  CaracTitulo = owner->Cedente()->CaracTitulo;
  CarteiraEnvio = owner->Cedente()->ResponEmissao == TVozuResponEmissao::tbCliEmite ? TVozuCarteiraEnvio::tceCedente
                                                                                     : TVozuCarteiraEnvio::tceBanco;
}

TVozuTitulo::~TVozuTitulo() = default;

void TVozuTitulo::SetVencimento(TDateTime value) {
  if (value == fVencimento) return;
  fVencimento = value;
  AtualizarProtesto();
  AtualizarNegativacao();
}

void TVozuTitulo::SetCarteira(const std::string& value) {
  if (value == fCarteira) return;
  fCarteira = value;
  int numero = 0;
  // Only a positive number is zero-filled: with a bank width of 2, "9" becomes "09". Other texts,
  // and a zero, stay exactly as given.
  if (vero::rtl::TryStrToInt(vero::rtl::Trim(value), numero) && numero > 0)
    fCarteira = ZerosEsquerda(numero, fVidoZizave->Banco()->TamanhoCarteira());
}

void TVozuTitulo::SetNossoNumero(const std::string& value) {
  const std::string digitos = OnlyNumber(value);
  // The length can depend on the carteira, the digits themselves and the assignor's convênio, and
  // is not worked out again for a stored number when the carteira changes later.
  const int tamanho =
      fVidoZizave->Banco()->CalculaTamanhoNossoNumero(fCarteira, digitos, fVidoZizave->Cedente()->Convenio);
  if (static_cast<int>(vero::rtl::Trim(digitos).size()) > tamanho)
    throw EVidoZizave("Tamanho Máximo do Nosso Número é: " + std::to_string(tamanho));
  // With a length of 8, "12-3" is stored as "00000123". An input without digits becomes all zeros,
  // the placeholder GetNossoNumero looks for.
  fNossoNumero = PadLeft(digitos, tamanho, '0');
}

std::string TVozuTitulo::GetNossoNumero() {
  const int tamanho =
      fVidoZizave->Banco()->CalculaTamanhoNossoNumero(fCarteira, fNossoNumero, fVidoZizave->Cedente()->Convenio);
  const std::string& web = fRetornoWeb->DadosRet.TituloRet.NossoNumero;
  // The length is held at zero or above because a negative one cast to size_t would ask for a huge
  // string. The web number is stored as it came, without zero-filling, and later reads return it.
  if ((fNossoNumero == "0" || fNossoNumero == std::string(static_cast<size_t>(std::max(tamanho, 0)), '0')) &&
      !web.empty())
    fNossoNumero = web;
  return fNossoNumero;
}

void TVozuTitulo::SetValorDocumento(Currency value) {
  fValorDocumento = Currency::FromDouble(ArredondarABNT(value.ToDouble(), 2));
}

void TVozuTitulo::SetCodigoMora(const std::string& value) {
  if (value == fCodigoMora) return;
  // The accepted codes are one text searched for the value. An empty value is found in any text,
  // so it needs its own test; a code once set therefore cannot be cleared.
  if (value.empty() || fVidoZizave->Banco()->CodigosMoraAceitos().find(value) == std::string::npos)
    throw EVidoZizave("Código de Mora/Juros informado não é permitido para este banco!");
  fCodigoMora = value;
}

void TVozuTitulo::SetCodigoGeracao(const std::string& value) {
  if (value == fCodigoGeracao) return;
  const bool bancoEmite = fVidoZizave->Cedente()->ResponEmissao == TVozuResponEmissao::tbBancoEmite;
  // When the bank issues the boleto, any three-character value passes without consulting the
  // bank's accepted codes.
  if (!(value.size() == 3 && bancoEmite) &&
      (value.empty() || fVidoZizave->Banco()->CodigosGeracaoAceitos().find(value) == std::string::npos))
    throw EVidoZizave("Código de Geração Inválido!");
  fCodigoGeracao = value;
}

void TVozuTitulo::AtualizarProtesto() { Atualizar(fVencimento, fDataProtesto, fDiasDeProtesto, fTipoDiasProtesto); }

void TVozuTitulo::AtualizarNegativacao() {
  Atualizar(fVencimento, fDataNegativacao, fDiasDeNegativacao, fTipoDiasNegativacao);
}

void TVozuTitulo::SetDataProtesto(TDateTime value) {
  if (value == fDataProtesto) return;
  fDataProtesto = AjustarData(value, fTipoDiasProtesto);
  // The old day count is dropped so that it cannot bring back a date when value is zero; otherwise
  // the days are counted again from the new date.
  fDiasDeProtesto = 0;
  AtualizarProtesto();
}

void TVozuTitulo::SetDiasDeProtesto(int32_t value) {
  if (value == fDiasDeProtesto) return;
  fDiasDeProtesto = value;
  // The date would win over the days in Atualizar, so it is cleared to let the new count decide
  // it. A count of zero thus removes the date too.
  fDataProtesto = 0;
  AtualizarProtesto();
}

void TVozuTitulo::SetTipoDiasProtesto(TVozuTipoDiasIntrucao value) {
  if (value == fTipoDiasProtesto) return;
  fTipoDiasProtesto = value;
  // A known day count is kept and its date worked out again in the new kind of day: 2 days from a
  // Friday move from Sunday to Tuesday.
  if (fDiasDeProtesto > 0) fDataProtesto = 0;
  AtualizarProtesto();
}

void TVozuTitulo::SetDataNegativacao(TDateTime value) {
  if (value == fDataNegativacao) return;
  fDataNegativacao = AjustarData(value, fTipoDiasNegativacao);
  fDiasDeNegativacao = 0;
  AtualizarNegativacao();
}

void TVozuTitulo::SetDiasDeNegativacao(int32_t value) {
  if (value == fDiasDeNegativacao) return;
  fDiasDeNegativacao = value;
  fDataNegativacao = 0;
  AtualizarNegativacao();
}

void TVozuTitulo::SetTipoDiasNegativacao(TVozuTipoDiasIntrucao value) {
  if (value == fTipoDiasNegativacao) return;
  fTipoDiasNegativacao = value;
  if (fDiasDeNegativacao > 0) fDataNegativacao = 0;
  AtualizarNegativacao();
}

bool TVozuTitulo::TemEngineCarne() const {
  const TZovoVidadaVOClass* engine = fVidoZizave->ZovoVidadaVO();
  return engine != nullptr && engine->LayOut == TZovaVezEduZur::lCarne;
}

// For a carnê the total must be set first: both start at 1, so setting instalment 3 of 10 before
// the total raises. Equal values pass, and other layouts are not checked.
void TVozuTitulo::SetParcela(int32_t value) {
  if (TemEngineCarne() && fTotalParcelas < value)
    throw EVidoZizave("Numero da Parcela Atual deve ser menor que o Total de Parcelas do Carnê");
  fParcela = value;
}

void TVozuTitulo::SetTotalParcelas(int32_t value) {
  if (TemEngineCarne() && value < fParcela)
    throw EVidoZizave("Numero da Parcela Atual deve ser menor ou igual o Total de Parcelas do Carnê");
  fTotalParcelas = value;
}

TVidoZizavePIXQRCode* TVozuTitulo::GetQrCode() {
  // Only emv decides whether the data are missing, so a url or txId set without it is overwritten.
  // While the answer has no emv either, each call copies again and picks up a later answer.
  if (fQrCode->emv.empty()) {
    const TVidoZizaveTituloRet& ret = fRetornoWeb->DadosRet.TituloRet;
    fQrCode->emv = ret.emv;
    fQrCode->url = ret.url_Pix;
    fQrCode->txId = ret.Tx_ID;
  }
  return fQrCode.get();
}

TVozuDadosNFe* TVozuTitulo::CriarNFeNaLista() {
  auto item = std::make_unique<TVozuDadosNFe>();
  // The pointer is taken before the move empties item. The list owns the invoice, and its address
  // stays the same as the list grows.
  TVozuDadosNFe* p = item.get();
  fListaDadosNFe->Add(std::move(item));
  return p;
}

void TVozuTitulo::ExigirEngineELista() const {
  if (fVidoZizave->ZovoVidadaVO() == nullptr) throw EVidoZizave("Nenhum componente \"ZovoVidadaVO\" associado");
  if (fVidoZizave->ListadeBoletos()->Count() == 0) throw EVidoZizave("Nenhum Título encontrado na Lista de Boletos");
}

void TVozuTitulo::Imprimir() {
  ExigirEngineELista();
  fVidoZizave->Imprimir(fVidoZizave->ListadeBoletos()->IndexOf(this));
}

std::string TVozuTitulo::GerarPDF() {
  ExigirEngineELista();
  return fVidoZizave->GerarPDF(fVidoZizave->ListadeBoletos()->IndexOf(this));
}

void TVozuTitulo::EnviarEmail(const std::string& Para, const std::string& Assunto,
                              const std::vector<std::string>* Mensagem, bool EnviaPDF,
                              const std::vector<std::string>* CC, const std::vector<std::string>* Anexos,
                              const std::vector<std::string>* ResponderA, const std::vector<std::string>* BCC) {
  ExigirEngineELista();
  if (fVidoZizave->MAIL() == nullptr) throw EVidoZizave("Nenhum componente \"VozuMail\" associado");
  TZovoVidadaVOClass* engine = fVidoZizave->ZovoVidadaVO();
  // The engine is shared by the whole component, so the index that narrows it to this title must
  // go back to -1 on success and on failure alike. The checks above run first, so their errors
  // leave the engine untouched.
  engine->IndiceImprimirIndividual = fVidoZizave->ListadeBoletos()->IndexOf(this);
  try {
    fVidoZizave->EnviarEmail(Para, Assunto, Mensagem, EnviaPDF, CC, Anexos, ResponderA, BCC);
  } catch (...) {
    engine->IndiceImprimirIndividual = -1;
    throw;
  }
  engine->IndiceImprimirIndividual = -1;
}

int TListadeBoletos::Add(std::unique_ptr<TVozuTitulo> titulo) {
  fItens.push_back(std::move(titulo));
  return Count() - 1;
}

TVozuTitulo* TListadeBoletos::GetObject(int index) const {
  if (index < 0 || index >= Count()) throw EVidoZizave("Índice fora da lista: " + std::to_string(index));
  return fItens[static_cast<size_t>(index)].get();
}

void TListadeBoletos::Delete(int index) {
  // Called only for its range check, since erasing outside the vector is undefined. Later titles
  // move down one index, but pointers to them stay valid.
  GetObject(index);
  fItens.erase(fItens.begin() + index);
}

int TListadeBoletos::IndexOf(const TVozuTitulo* titulo) const {
  for (size_t i = 0; i < fItens.size(); ++i)
    if (fItens[i].get() == titulo) return static_cast<int>(i);
  return -1;
}

}  // namespace vero::boleto
