/*
 * Holds the seven boleto reports as one form, ties their printing to the printer's list of titles
 * and turns the current title into the texts, logos and codes the band handlers print. The
 * constructor builds the layouts, indexes their named controls and then adapts them to the
 * printer's settings. While a report runs, the hooks set by Iterar() move fIndiceRegistro,
 * TituloAtual() picks the title from it, and the value methods read that title afresh at each
 * call. Handlers write by control name through Definir() and DefinirLinhas(), which throw when the
 * name or the kind of control does not fit.
 */
#include "boleto/report/ZovoVidadaVOFortesFr.h"

#include <cmath>

#include "boleto/core/VidoZizave.h"
#include "boleto/report/ZovoVidadaVOFortes.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/validation/FormatarDocumento.h"

namespace vero::boleto {

using namespace vero::documents::report;

// The order matters: the index needs finished layouts, and FormCreate() works on both.
// FormCreate() also reads the owner's layout, bank and scale at once, so these have to be set
// before the form is made. The owner is kept as a plain pointer and is used all through printing,
// so it must outlive the form.
TZovoVidadaVOFortesFr::TZovoVidadaVOFortesFr(TZovoVidadaVOFortes* owner) : fImpressora(owner) {
  LayoutBoleto.Name = "LayoutBoleto";
  BoletoCarne.Name = "BoletoCarne";
  BoletoReciboTopo.Name = "BoletoReciboTopo";
  LayoutFaturaDetal.Name = "LayoutFaturaDetal";
  LayoutTermica.Name = "LayoutTermica";
  LayoutServicos.Name = "LayoutServicos";
  LayoutCarneA5.Name = "LayoutCarneA5";
  CriarLayoutBoleto();
  CriarBoletoReciboTopo();
  CriarBoletoCarne();
  CriarLayoutCarneA5();
  CriarLayoutTermica();
  CriarLayoutFaturaDetal();
  CriarLayoutServicos();
  for (const TRLReport* r : {&LayoutBoleto, &BoletoCarne, &BoletoReciboTopo, &LayoutFaturaDetal, &LayoutTermica,
                             &LayoutServicos, &LayoutCarneA5}) {
    // The index stores plain pointers to controls the reports own, so no control may be removed or
    // replaced afterwards. Of two controls with the same name, the first one found stays
    // reachable.
    for (const auto& c : r->Background().Controls())
      if (!c->Name.empty()) fControles.try_emplace(c->Name, c.get());
    for (const auto& item : r->Bands())
      if (const auto* banda = dynamic_cast<const TRLBand*>(item.get()))
        for (const auto& c : banda->Controls())
          if (!c->Name.empty()) fControles.try_emplace(c->Name, c.get());
  }
  FormCreate();
}

// FormDestroy: the instruction list goes with the form.
TZovoVidadaVOFortesFr::~TZovoVidadaVOFortesFr() = default;

void TZovoVidadaVOFortesFr::FormCreate() {
  fIndiceRegistro = 0;
  fInstrucoes = std::make_unique<std::vector<std::string>>();
  const TZovaVezEduZur layout = fImpressora->LayOut;
  // These three bands belong to variants of the standard boleto, all printed from LayoutBoleto,
  // and each shows only for its own layout. The choice is made once, here, so a later change of
  // LayOut does not reach this form.
  for (const auto& b : LayoutBoleto.Bands()) {
    if (b->Name == "RLBand4") b->Visible = layout == TZovaVezEduZur::lPadraoEntrega;
    if (b->Name == "rlbndComprovanteEntrega2") b->Visible = layout == TZovaVezEduZur::lPadraoEntrega2;
    if (b->Name == "RLBandPix") b->Visible = layout == TZovaVezEduZur::lPadraoPIX;
  }
  ValidarCIP();
  // The form's pixels are the 96 an inch of its design.
  if (fImpressora->AlterarEscalaPadrao && fImpressora->NovaEscala > 0) Escalar(fImpressora->NovaEscala / 96.0);
}

// Switches twelve controls, three prefixes with the endings 1 to 4, so a layout that adds a CIP
// cell has to use one of these endings to be hidden with the rest.
void TZovoVidadaVOFortesFr::ValidarCIP() {
  const TVozuTipoCobranca tipo = fImpressora->VidoZizave()->Banco()->TipoCobranca();
  const bool visivel = tipo == TVozuTipoCobranca::cobBradesco || tipo == TVozuTipoCobranca::cobBradescoSICOOB;
  for (const char* n : {"1", "2", "3", "4"})
    for (const std::string prefixo : {"lblCIP", "txtCIP", "rlCIP"}) Mostrar(prefixo + n, visivel);
}

// Multiplies the present sizes in place, so a second call would scale the scaled form again. With
// NovaEscala at 72 the factor is 0.75: a band of 388 becomes 291 and a font of 8 becomes 6.
void TZovoVidadaVOFortesFr::Escalar(double fator) {
  if (std::abs(fator - 1) < 1e-9) return;
  for (TRLReport* r : {&LayoutBoleto, &BoletoCarne, &BoletoReciboTopo, &LayoutFaturaDetal, &LayoutTermica,
                       &LayoutServicos, &LayoutCarneA5})
    for (const auto& item : r->Bands()) {
      auto* banda = dynamic_cast<TRLBand*>(item.get());
      if (banda == nullptr) continue;
      banda->Height *= fator;
      for (const auto& c : banda->Controls()) {
        c->SetBounds(c->Left * fator, c->Top * fator, c->Width * fator, c->Height * fator);
        if (auto* t = dynamic_cast<TRLCustomText*>(c.get())) t->Font.Size *= fator;
      }
    }
}

// The default is not only a fallback: the delivery and Pix variants, whose bands FormCreate()
// switches, come through it too.
TRLReport& TZovoVidadaVOFortesFr::RelatorioDoLayout(TZovaVezEduZur layout) {
  switch (layout) {
    case TZovaVezEduZur::lCarne: return BoletoCarne;
    case TZovaVezEduZur::lReciboTopo: return BoletoReciboTopo;
    case TZovaVezEduZur::lFaturaDetal: return LayoutFaturaDetal;
    case TZovaVezEduZur::lTermica80mm: return LayoutTermica;
    case TZovaVezEduZur::lPrestaServicos: return LayoutServicos;
    case TZovaVezEduZur::lCarneA5: return LayoutCarneA5;
    default: return LayoutBoleto;
  }
}

// ---- title iteration ----

void TZovoVidadaVOFortesFr::Iterar(TRLReport& relatorio, const std::vector<std::string>& rotulosSoftwareHouse) {
  // The label names are captured by value, since callers pass a temporary list, but the report by
  // reference, so it must live as long as its hook. The index goes back to 0 here so that the same
  // report can be run again.
  relatorio.BeforePrint = [this, &relatorio, rotulosSoftwareHouse](TRLReport&, bool&) {
    fIndiceRegistro = 0;
    fImprimindo = &relatorio;
    for (const std::string& r : rotulosSoftwareHouse) Definir(r, fImpressora->SoftwareHouse);
    AplicarMargens(relatorio);
  };
  relatorio.OnDataRecord = [this](TRLReport&, int recNo, bool& eof) {
    // Records count from 1 and the list from 0. With three titles, record 3 still prints and
    // record 4 ends the report; an empty list ends it at record 1. When a single title is chosen,
    // record 1 prints and record 2 ends.
    fIndiceRegistro = recNo - 1;
    const int quantidade = fImpressora->VidoZizave()->ListadeBoletos()->Count();
    eof = fImpressora->IndiceImprimirIndividual < 0 ? quantidade < recNo : recNo > 1;
  };
}

// A chosen index of 0 or more wins over the running record. No range is checked here, so the
// chosen index must lie within the list.
TVozuTitulo* TZovoVidadaVOFortesFr::TituloAtual() const {
  const int indice = fImpressora->IndiceImprimirIndividual >= 0 ? fImpressora->IndiceImprimirIndividual
                                                                  : fIndiceRegistro;
  return fImpressora->VidoZizave()->ListadeBoletos()->GetObject(indice);
}

void TZovoVidadaVOFortesFr::AplicarMargens(TRLReport& relatorio) const {
  relatorio.Margins.Top = fImpressora->MargemSuperior;
  relatorio.Margins.Bottom = fImpressora->MargemInferior;
  relatorio.Margins.Left = fImpressora->MargemEsquerda;
  relatorio.Margins.Right = fImpressora->MargemDireita;
}

void TZovoVidadaVOFortesFr::CarregarQRCode(const std::string& texto, TRLQRCode& imagem) {
  const std::string limpo = vero::rtl::Trim(texto);
  imagem.Visible = !limpo.empty();
  imagem.Text = limpo;
}

// ---- controls by name ----

TRLControl& TZovoVidadaVOFortesFr::Controle(const std::string& nome) const {
  const auto it = fControles.find(nome);
  if (it == fControles.end()) throw ERLReportError("Controle não encontrado no formulário de boletos: " + nome);
  return *it->second;
}

void TZovoVidadaVOFortesFr::Definir(const std::string& nome, const std::string& texto) const {
  TRLControl& c = Controle(nome);
  if (auto* l = dynamic_cast<TRLLabel*>(&c))
    l->Caption = texto;
  else if (auto* m = dynamic_cast<TRLMemo*>(&c))
    m->SetText(texto);
  else
    throw ERLReportError("Controle sem texto no formulário de boletos: " + nome);
}

void TZovoVidadaVOFortesFr::DefinirLinhas(const std::string& nome, const std::vector<std::string>& linhas) const {
  auto* m = dynamic_cast<TRLMemo*>(&Controle(nome));
  if (m == nullptr) throw ERLReportError("Controle sem linhas no formulário de boletos: " + nome);
  m->Lines = linhas;
}

std::string TZovoVidadaVOFortesFr::TextoDe(const std::string& nome) const {
  const TRLControl& c = Controle(nome);
  if (const auto* t = dynamic_cast<const TRLCustomText*>(&c)) return t->GetText();
  return {};
}

// ---- value recipes ----

namespace {

// The parts are views, some of them on temporary strings such as the one EnderecoCedenteFone()
// makes. Those live until the call ends, so the text is copied here and no view may be kept.
std::string Juntar(std::initializer_list<std::string_view> partes) {
  std::string s;
  for (std::string_view p : partes) s += p;
  return s;
}

}  // namespace

// The number is padded to three digits and a check digit above 9 is printed as X: number 7 with
// digit 10 gives 007-X.
std::string TZovoVidadaVOFortesFr::CodigoBanco() const {
  const TVozuBanco* banco = fImpressora->VidoZizave()->Banco();
  return vero::foundation::IntToStrZero(banco->Numero(), 3) + "-" +
         (banco->Digito() > 9 ? std::string("X") : vero::foundation::IntToStrZero(banco->Digito(), 1));
}

std::string TZovoVidadaVOFortesFr::TipoCedente() const {
  switch (fImpressora->VidoZizave()->Cedente()->TipoInscricao()) {
    case TVozuPessoaCedente::pFisica: return "CPF: ";
    case TVozuPessoaCedente::pJuridica: return "CNPJ: ";
  }
  return "DOC.: ";
}

std::string TZovoVidadaVOFortesFr::LinhaCedente() const {
  const TVozuCedente* c = fImpressora->VidoZizave()->Cedente();
  return c->Nome + " - " + TipoCedente() + c->CNPJCPF();
}

// Always day/month/four-digit year, whatever the process's settings.
std::string TZovoVidadaVOFortesFr::Data(vero::rtl::TDateTime data) {
  return vero::foundation::FormatDateBr(data, "DD/MM/YYYY");
}

std::string TZovoVidadaVOFortesFr::Vencimento() const { return Data(TituloAtual()->Vencimento()); }

std::string TZovoVidadaVOFortesFr::VencimentoGuardado() const {
  return TituloAtual()->Vencimento() > 0 ? Vencimento() : std::string();
}

// A title without a processing date, stored as 0, is printed with today's date and not left blank.
std::string TZovoVidadaVOFortesFr::DataProcessamento() const {
  const vero::rtl::TDateTime d = TituloAtual()->DataProcessamento;
  return Data(d == 0 ? vero::rtl::Date() : d);
}

// The masks' currency text ("R$ ") goes in front of the number: the
// run-time's FormatFloat would put it among the digits.
std::string TZovoVidadaVOFortesFr::Valor(const char* mascara) const {
  // The mask "R$ ###,###,##0.00" splits into the prefix "R$ " and the number mask, so 1234.5 gives
  // R$ 1.234,50. Any character other than #, 0, comma or point goes to the front, wherever it
  // stands in the mask.
  std::string prefixo, numero;
  for (const char* c = mascara; *c != '\0'; ++c)
    (std::string_view("#0,.").find(*c) == std::string_view::npos ? prefixo : numero) += *c;
  return prefixo + vero::foundation::FormatFloatBr(TituloAtual()->ValorDocumento().ToDouble(), numero);
}

std::string TZovoVidadaVOFortesFr::ValorGuardado(const char* mascara) const {
  return TituloAtual()->ValorDocumento().ToDouble() > 0 ? Valor(mascara) : std::string();
}

std::string TZovoVidadaVOFortesFr::EspecieMoeda() const {
  const std::string& e = TituloAtual()->EspecieMod;
  return vero::rtl::Trim(e).empty() ? std::string("R$") : e;
}

std::string TZovoVidadaVOFortesFr::NossoNumero() const {
  return fImpressora->VidoZizave()->Banco()->FormataNossoNumero(TituloAtual());
}

std::string TZovoVidadaVOFortesFr::CodigoBeneficiario() const {
  return fImpressora->VidoZizave()->Banco()->FormataCodigoCedente(TituloAtual());
}

std::string TZovoVidadaVOFortesFr::CarteiraImpressa() const {
  return fImpressora->VidoZizave()->Banco()->FormataCarteira(TituloAtual());
}

std::string TZovoVidadaVOFortesFr::AceiteImpresso() const { return fImpressora->AceiteImpressao(TituloAtual()); }

std::string TZovoVidadaVOFortesFr::CodigoBarras() const {
  return fImpressora->VidoZizave()->Banco()->ComporCodigoBarras(TituloAtual());
}

// The line is derived from the bar code, composed by the same bank call that CodigoBarras() uses,
// so both must be taken for the same title to agree on the slip.
std::string TZovoVidadaVOFortesFr::LinhaDigitavel() const {
  TVozuTitulo* t = TituloAtual();
  const TVozuBanco* banco = fImpressora->VidoZizave()->Banco();
  return banco->ComporLinhaDigitavel(banco->ComporCodigoBarras(t), t);
}

// The title's messages are copied first, so the standard ones are added to the form's list and not
// to the title's. Each call refills that one list, so a caller who needs the lines longer must
// copy them.
const std::vector<std::string>& TZovoVidadaVOFortesFr::Instrucoes() {
  TVozuTitulo* t = TituloAtual();
  fInstrucoes->clear();
  *fInstrucoes = t->Mensagem;
  fImpressora->VidoZizave()->MontarMensagensPadrao(t, *fInstrucoes);
  return *fInstrucoes;
}

const std::vector<std::string>& TZovoVidadaVOFortesFr::OrientacoesBanco() const {
  return fImpressora->VidoZizave()->Banco()->OrientacoesBanco();
}

std::string TZovoVidadaVOFortesFr::CPFCNPJPagador() const {
  return vero::foundation::FormatarCNPJouCPF(TituloAtual()->Sacado()->CNPJCPF);
}

std::string TZovoVidadaVOFortesFr::EnderecoPagador() const {
  const TVozuSacado* s = TituloAtual()->Sacado();
  return Juntar({s->Logradouro, " ", s->Numero, " ", s->Complemento, " - ", s->Bairro, ", ", s->Cidade, " / ", s->UF,
                 " - ", s->CEP});
}

std::string TZovoVidadaVOFortesFr::TipoAvalista() const {
  switch (TituloAtual()->Sacado()->SacadoAvalista()->Pessoa) {
    case TVozuPessoa::pFisica: return "CPF: ";
    case TVozuPessoa::pJuridica: return "CNPJ: ";
    default: return "DOC.: ";
  }
}

bool TZovoVidadaVOFortesFr::TemAvalista() const { return !TituloAtual()->Sacado()->NomeAvalista().empty(); }

std::string TZovoVidadaVOFortesFr::LinhaAvalista() const {
  const TVozuSacadoAvalista* a = TituloAtual()->Sacado()->SacadoAvalista();
  return a->NomeAvalista + " - " + TipoAvalista() + " " + vero::foundation::FormatarCNPJouCPF(a->CNPJCPF);
}

std::string TZovoVidadaVOFortesFr::EnderecoAvalista() const {
  const TVozuSacadoAvalista* a = TituloAtual()->Sacado()->SacadoAvalista();
  return Juntar({a->Logradouro, " ", a->Numero, " ", a->Complemento, " - ", a->Bairro, ", ", a->Cidade, " / ", a->UF,
                 " - ", a->CEP});
}

std::string TZovoVidadaVOFortesFr::EnderecoCedenteFone() const {
  const TVozuCedente* c = fImpressora->VidoZizave()->Cedente();
  return Juntar({c->Logradouro, ",", c->NumeroRes, " ", c->Complemento.empty() ? "" : c->Complemento + " ", c->Bairro,
                 ", ", c->Cidade, "/", c->UF, " ", c->CEP, " Fone: ", c->Telefone});
}

std::string TZovoVidadaVOFortesFr::EnderecoCedenteCEP() const {
  const TVozuCedente* c = fImpressora->VidoZizave()->Cedente();
  return Juntar({c->Logradouro, " ", c->NumeroRes, " ", c->Complemento, "  ", "CEP: ", c->CEP, ",  ", c->Bairro, ", ",
                 c->Cidade, " ", c->UF});
}

std::string TZovoVidadaVOFortesFr::EnderecoCedenteEspacado() const {
  const TVozuCedente* c = fImpressora->VidoZizave()->Cedente();
  return Juntar({c->Logradouro, " ", c->NumeroRes, " ", c->Complemento, " ", c->Bairro, " ", c->Cidade, " ", c->UF, " ",
                 c->CEP});
}

namespace {

// A file that is no picture we read leaves the image empty, as a missing
// one does.
void CarregarArquivo(TRLImage& imagem, const std::string& arquivo) {
  // The control is reused from title to title, so it is emptied before anything else; otherwise a
  // title without a logo would show the previous one's.
  imagem.Clear();
  if (arquivo.empty() || !vero::rtl::FileExists(arquivo)) return;
  try {
    imagem.LoadFromFile(arquivo);
  } catch (const ERLReportError&) {
    imagem.Clear();
  }
}

}  // namespace

// Through the engine's own loading, so a handler set on OnObterLogo serves
// this printer as it does the other; a broken picture leaves the image out.
void TZovoVidadaVOFortesFr::LogoBanco(TRLImage& imagem) const {
  imagem.Clear();
  try {
    fImpressora->CarregaLogo(imagem, fImpressora->VidoZizave()->Banco()->Numero());
  } catch (const ERLReportError&) {
    imagem.Clear();
  }
}

void TZovoVidadaVOFortesFr::LogoEmpresa(TRLImage& imagem) const {
  CarregarArquivo(imagem, TituloAtual()->ArquivoLogoEmp);
}

void TZovoVidadaVOFortesFr::QRCodePIX(TRLQRCode& imagem) const {
  CarregarQRCode(TituloAtual()->GetQrCode()->emv, imagem);
}

// The bars fill the width set; a quiet zone is left by where the forms
// place the control.
void TZovoVidadaVOFortesFr::ConfigurarBarras(TRLBarcode& barras, double largura) const {
  // Runs for each title and sets the width as well as the code, so the width given in the layout
  // does not last.
  barras.AutoFit = true;
  barras.Width = largura;
  barras.Caption = CodigoBarras();
}

}  // namespace vero::boleto
