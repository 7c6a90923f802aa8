/*
 * Turns notes into a printed job or a PDF, with one form object per note. The static operations
 * build a form for each note through the factory they are given, link them by NextReport and hand
 * only the first to the printer or the PDF filter. A form gets its note and report object right
 * after construction, through the raw pointers fpNFSe and fpDANFSe, so helpers that read them
 * cannot run in a form's constructor, and both objects must outlive the job. The remaining code is
 * what the concrete forms draw with: text and value formats, labels, marks, addresses and frames.
 */
#include "documents/nfse/danfse/VozuNFSeXDANFSeRL.h"

#include <cmath>
#include <ostream>

#include "documents/core/report/VozuDFeReportFortes.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/danfse/VozuNFSeXDANFSeRLClass.h"
#include "documents/report/RLPrinter.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/validation/FormatarDocumento.h"

namespace vero::documents::nfse::danfse {

using namespace vero::documents::report;

std::string FormatoM(double AValor) { return rtl::FormatFloat(",0.00", AValor); }

std::string FormatoB(double AValor) { return foundation::FormatFloatBr(AValor); }

// Rounds to four decimals, halves away from zero, before the picture shows two: 12.34567 becomes
// 123456.7, then 123457, then 12.3457.
std::string FormatoC(double AValor) {
  return rtl::FormatFloat("R$ ,0.00", std::round(AValor * 10000.0) / 10000.0);
}

// "42" gives "00000000042", and text that is no number gives eleven zeros.
std::string NumeroZeros(const std::string& ANumero) {
  return rtl::FormatFloat("00000000000", rtl::StrToFloatDef(ANumero, 0));
}

std::string TrocarQuebra(const std::string& ATexto, const std::string& AMarcador) {
  // Without this guard the loop would not end: an empty marker is found at every position and
  // moves inicio forward by nothing.
  if (AMarcador.empty()) return ATexto;
  std::string r;
  std::string::size_type inicio = 0;
  // With "a|b|c" and marker "|", the hit at 1 appends "a" and a break, the hit at 3 appends "b"
  // and a break, and the tail after the loop adds "c". The search runs on the source text, so
  // inserted breaks are not scanned again, even if the marker is itself a line break.
  for (auto p = ATexto.find(AMarcador); p != std::string::npos; p = ATexto.find(AMarcador, inicio)) {
    r.append(ATexto, inicio, p - inicio).append("\r\n");
    inicio = p + AMarcador.size();
  }
  return r.append(ATexto, inicio, std::string::npos);
}

// The total here is the gross service value, while the stub line of ResumoCanhoto shows the net
// one.
std::string PalavrasChavePDF(const TNFSe& ANFSe) {
  return "Número:" + ANFSe.Numero + "; Data de emissão: " + rtl::FormatDateTime("dd/mm/yyyy", ANFSe.DataEmissao) +
         "; Tomador: " + ANFSe.Tomador.RazaoSocial + "; CNPJ: " + ANFSe.Tomador.IdentificacaoTomador.CNPJCPF +
         "; Valor total: " + FormatoM(ANFSe.Servico.Valores.ValorServicos);
}

TfrlXDANFSeRL::TfrlXDANFSeRL() {
  Name = "RLNFSe";
  Font.Name = "Arial";
  Font.Size = 10;
  RLPDFFilter1.DocumentInfo.Creator = kCriadorPDF;
  // The handler captures this, so the form must stay at its address; forms are held by unique_ptr,
  // and moving the pointer does not move the form.
  OnDataRecord = [this](TRLReport& s, int n, bool& eof) { NecessitaDados(s, n, eof); };
}

// Does nothing here because the base stores no marker; TFormQuebra overrides it and keeps one
// marker per form type.
void TfrlXDANFSeRL::DefinirQuebraLinha(const std::string&) {}

// Feeds the report exactly one record: the first call answers false, the next one true. The flag
// is not set back, so a form serves a single run and each job builds new ones.
void TfrlXDANFSeRL::NecessitaDados(TRLReport&, int, bool& Eof) {
  Eof = !fPrimeiroRegistro;
  fPrimeiroRegistro = false;
}

void TfrlXDANFSeRL::LacoItens(TRLSubDetail&, int RecNo, bool& Eof) {
  // RecNo counts from 1. With three items, records 1 to 3 set fItem to 0 to 2; record 4 ends the
  // loop and leaves fItem at 3, past the last item, so fItem is a valid index only while Eof is
  // false. A missing note ends the loop at once.
  fItem = RecNo - 1;
  Eof = fpNFSe == nullptr || RecNo > fpNFSe->Servico.ItemServico.Count();
}

IVozuNFSeXProvider& TfrlXDANFSeRL::Provedor() const {
  TVozuNFSeX* nfse = fpDANFSe->VozuNFSe();
  if (nfse == nullptr || nfse->Provider() == nullptr) throw vero::rtl::Exception("Nenhum provedor selecionado");
  return *nfse->Provider();
}

void TfrlXDANFSeRL::AjustarTituloMargens() {
  Title = "NFS-e: " + fpNFSe->Numero;
  TDFeReportFortes::AjustarMargem(*this, *fpDANFSe);
}

void TfrlXDANFSeRL::AplicarMarca(TRLLabel& AMarca) const {
  AMarca.Caption = kMsgHomologacao;
  // Starts with the test-environment mark, shown only when Producao is explicitly snNao.
  AMarca.Visible = fpDANFSe->Producao == TnfseSimNao::snNao;
  // Any one of these four signs is enough, and cancellation wins over the test mark: a cancelled
  // test note shows only the cancelled caption. A zero DataHora means no cancellation date.
  if (fpDANFSe->Cancelada || fpNFSe->NfseCancelamento.DataHora != 0 || fpNFSe->SituacaoNfse == TStatusNFSe::snCancelado ||
      fpNFSe->StatusRps == TStatusRPS::srCancelado) {
    AMarca.Caption = "NFS-e CANCELADA";
    AMarca.Visible = true;
  }
}

void TfrlXDANFSeRL::AplicarRodapeImpressao(TRLLabel& ADataHora, TRLLabel& ASistema) const {
  // Visible is set first because the caption below is chosen by it; the same holds for the system
  // label.
  ADataHora.Visible = !fpDANFSe->Usuario().empty();
  ADataHora.Caption = ADataHora.Visible ? "DATA / HORA DA IMPRESSÃO: " + foundation::FormatDateTimeBr(rtl::Now()) +
                                               " - " + fpDANFSe->Usuario()
                                         : "";
  ASistema.Visible = !fpDANFSe->Sistema().empty();
  ASistema.Caption = ASistema.Visible ? "Desenvolvido por " + fpDANFSe->Sistema() : "";
}

// The three pointers returned refer to labels that belong to the band; the calling form fills in
// their captions for the note.
TRLBand& TfrlXDANFSeRL::CriarBandaCanhoto(TRLLabel*& APrestNome, TRLLabel*& ATomadorNome, TRLLabel*& ANumero) {
  TRLBand& c = AddBand("rlbCanhoto", TRLBandType::btSummary, 72);
  Moldura(c);
  Rotulo(c, "", "Recebi(emos) de", 5, 4, 80, 11, 7);
  APrestNome = &Rotulo(c, "rllPrestNomeEnt", "", 87, 4, 450, 11, 7, true);
  Rotulo(c, "", "os serviços constantes da Nota Fiscal Eletronica de Serviço  (NFSe) ao lado.", 5, 16, 560, 11, 7);
  ATomadorNome = &Rotulo(c, "rllTomadorNomeEnt", "<Nome do Tomador>", 5, 28, 560, 11, 7);
  Rotulo(c, "", "DATA", 5, 44, 40, 10, 6, true);
  Rotulo(c, "", "_______ / _______ / __________", 5, 56, 150, 11, 7);
  Linha(c, 200, 62, 340);
  Rotulo(c, "", "Identificação e Assinatura do Recebedor", 200, 63, 340, 9, 6).Alignment = TRLAlignment::taCenter;
  // The number box ends at 575 + 165 = 740, the width of the frame drawn by Moldura, and is as
  // tall as the band.
  c.Add<TRLDraw>("", 575, 0, 165, 72);
  Rotulo(c, "", "Número da Nota", 580, 10, 155, 10, 7, true).Alignment = TRLAlignment::taCenter;
  ANumero = &Rotulo(c, "rllNumNF0Ent", "", 580, 30, 155, 16, 11, true);
  ANumero->Alignment = TRLAlignment::taCenter;
  return c;
}

std::string TfrlXDANFSeRL::EnderecoPrestador() const {
  using rtl::Trim;
  const TPrestadorConfig& p = fpDANFSe->Prestador();
  std::string e = Trim(p.Endereco);
  if (!p.Numero.empty()) e += ", " + Trim(p.Numero);
  // Both "\r" breaks are added whatever fields are empty, so the text keeps its three lines and
  // the phone line stays in place even without a postal code.
  e += " " + Trim(p.Complemento) + "\r" + Trim(p.Bairro) + " - " + Trim(p.Municipio) + " - " + Trim(p.UF);
  if (!p.CEP.empty()) e += " CEP: " + foundation::FormatarCEP(Trim(p.CEP));
  e += "\r";
  if (!p.Fone.empty()) e += "Fone: " + foundation::FormatarFone(Trim(p.Fone));
  e += " ";
  if (!p.EMail.empty()) e += "e-mail: " + Trim(p.EMail);
  return e;
}

std::string TfrlXDANFSeRL::ResumoCanhoto() const {
  const TNFSe& n = *fpNFSe;
  return "Emissão:" + rtl::FormatDateTime("dd/mm/yy", n.DataEmissao) + "-Tomador:" + n.Tomador.RazaoSocial +
         "-Total:" + FormatoM(n.Servico.Valores.ValorLiquidoNfse);
}

void TfrlXDANFSeRL::AplicarTomador(const TRotulosTomador& ARotulos) {
  const TNFSe& n = *fpNFSe;
  // Must run before the t fields are read below: registrations, complement, phone and e-mail come
  // from the report's taker, while name, document, city and state come straight from the note.
  fpDANFSe->CarregarDadosTomador(n);
  const TTomadorConfig& t = fpDANFSe->Tomador();
  const TDadosTomador& nt = n.Tomador;
  ARotulos.Nome->Caption = nt.RazaoSocial;
  ARotulos.Identificacao->Caption = "CPF/CNPJ:";
  ARotulos.Documento->Caption = foundation::FormatarCNPJouCPF(nt.IdentificacaoTomador.CNPJCPF);
  // A NIF replaces the CPF/CNPJ set just above, both label and value, and is printed without
  // formatting.
  if (!nt.IdentificacaoTomador.NIF.empty()) {
    ARotulos.Identificacao->Caption = "NIF:";
    ARotulos.Documento->Caption = nt.IdentificacaoTomador.NIF;
  }
  ARotulos.InscMunicipal->Caption = t.InscricaoMunicipal();
  ARotulos.InscEstadual->Caption = t.InscricaoEstadual();
  ARotulos.Complemento->Caption = t.Complemento();
  ARotulos.Municipio->Caption = nt.Endereco.xMunicipio;
  ARotulos.UF->Caption = nt.Endereco.UF;
  ARotulos.Telefone->Caption = foundation::FormatarFone(t.Fone());
  ARotulos.Email->Caption = t.Email();
}

std::string TfrlXDANFSeRL::EnderecoTomador() const {
  using rtl::Trim;
  const TEndereco& e = fpNFSe->Tomador.Endereco;
  // Only the street falls back to the report's taker; the postal code still comes from the note.
  if (Trim(e.Endereco).empty())
    return Trim(fpDANFSe->Tomador().Endereco()) + " - CEP: " + foundation::FormatarCEP(Trim(e.CEP));
  // State "EX" marks an address abroad, which shows street and country and leaves out number,
  // district and postal code.
  if (e.UF != "EX")
    return Trim(e.Endereco) + ", " + Trim(e.Numero) + " - " + Trim(e.Bairro) + " - CEP: " +
           foundation::FormatarCEP(Trim(e.CEP));
  return Trim(e.Endereco) + ", Pais: " + Trim(e.xPais);
}

bool TfrlXDANFSeRL::AplicarConstrucao(TRLLabel& ACodObra, TRLLabel& ACodART,
                                      std::initializer_list<TRLLabel*> ARotulos) const {
  const TNFSe& n = *fpNFSe;
  ACodObra.Caption = n.ConstrucaoCivil.CodigoObra;
  ACodART.Caption = n.ConstrucaoCivil.Art;
  const bool obra = !n.ConstrucaoCivil.CodigoObra.empty() || !n.ConstrucaoCivil.Art.empty();
  // One code is enough to show both values and their labels, so the code that is absent prints as
  // blank.
  ACodObra.Visible = ACodART.Visible = obra;
  for (TRLLabel* l : ARotulos) l->Visible = obra;
  return obra;
}

// The report's text replaces the note's OutrasInformacoes rather than adding to it. The lines
// passed in are joined as they stand; only the texts added here have their break markers replaced.
std::string TfrlXDANFSeRL::OutrasInformacoes(std::vector<std::string> ALinhas) const {
  const TNFSe& n = *fpNFSe;
  if (!fpDANFSe->OutrasInformacaoesImp.empty())
    ALinhas.push_back(Marcado(fpDANFSe->OutrasInformacaoesImp));
  else if (!n.OutrasInformacoes.empty())
    ALinhas.push_back(Marcado(n.OutrasInformacoes));
  if (!n.InformacoesComplementares.empty()) ALinhas.push_back(Marcado(n.InformacoesComplementares));
  std::string texto;
  // The break depends on the text so far, not on the line's position: {"", "A"} gives "A", but
  // {"A", "", "B"} keeps an empty line between A and B.
  for (const std::string& l : ALinhas) texto += (texto.empty() ? "" : "\r\n") + l;
  return texto;
}

TRLQRCode* TfrlXDANFSeRL::CriarQRCode(TRLBand& ABand, double ALeft, double ATop, double AWidth, double AHeight) {
  // Callers must expect a null result, and no control is added to the band in that case.
  if (fpNFSe->Link.empty()) return nullptr;
  auto& qr = ABand.Add<TRLQRCode>("imgQRCode", ALeft, ATop, AWidth, AHeight);
  qr.Text = fpNFSe->Link;
  // UTF-8 without a byte-order mark: readers print the mark as text.
  qr.EncodingMode = 5;
  return &qr;
}

// A size set in either dimension turns the expansion off, even when ExpandeLogoMarca is on.
bool TfrlXDANFSeRL::LogoExpandido() const {
  return fpDANFSe->TamanhoLogoWidth == 0 && fpDANFSe->TamanhoLogoHeight == 0 && fpDANFSe->ExpandeLogoMarca();
}

void TfrlXDANFSeRL::CarregarLogo(TRLImage& AImagem, const std::string& ALogo, TRLControl* AOcultar,
                                 double AAltura, double ALargura, double ATopo, double AEsquerda) {
  TDFeReportFortes::CarregarLogo(AImagem, ALogo);
  // Without expansion the image keeps the bounds its form gave it and AOcultar stays as it was.
  // Note the parameter order, height, width, top, left, which is the reverse of what SetBounds
  // takes.
  if (!LogoExpandido()) return;
  if (AOcultar != nullptr) AOcultar->Visible = false;
  AImagem.SetBounds(AEsquerda, ATopo, ALargura, AAltura);
  TDFeReportFortes::AjustarLogo(AImagem, fpDANFSe->ExpandeLogoMarcaConfig());
}

TRLLabel& TfrlXDANFSeRL::Rotulo(TRLBand& ABand, const std::string& ANome, const std::string& ACaption,
                                double ALeft, double ATop, double AWidth, double AHeight, double ATamanho,
                                bool ANegrito) {
  auto& l = AddText<TRLLabel>(ABand, ANome, ALeft, ATop, AWidth, AHeight);
  l.Caption = ACaption;
  l.Font.Size = ATamanho;
  l.Font.Bold = ANegrito;
  return l;
}

TRLMemo& TfrlXDANFSeRL::Memo(TRLBand& ABand, const std::string& ANome, double ALeft, double ATop, double AWidth,
                             double AHeight, double ATamanho, bool ANegrito) {
  auto& m = AddText<TRLMemo>(ABand, ANome, ALeft, ATop, AWidth, AHeight);
  m.Font.Size = ATamanho;
  m.Font.Bold = ANegrito;
  m.AutoSize = true;
  return m;
}

TRLDraw& TfrlXDANFSeRL::Linha(TRLBand& ABand, double ALeft, double ATop, double AWidth) {
  auto& d = ABand.Add<TRLDraw>("", ALeft, ATop, AWidth, 1);
  d.DrawKind = TRLDrawKind::dkLine;
  return d;
}

namespace {

// A band's frame: as tall as the band prints, without making it taller.
class TMolduraBanda : public TRLDraw {
 public:
  using TRLDraw::TRLDraw;
  // Zero keeps the frame out of the band's height. Since Paint asks the band for that height,
  // counting the frame would let a stretched frame feed back into it.
  double PrintHeight(const TRLCanvas&) const override { return 0; }
  void Paint(TRLCanvas& ACanvas, double AX, double AY) override {
    // The final height is known only at painting: a band laid out at 72 that grows to 100 with its
    // text gets a frame of 100.
    Height = Parent()->PrintHeight(ACanvas);
    TRLDraw::Paint(ACanvas, AX, AY);
  }
};

}  // namespace

TRLDraw& TfrlXDANFSeRL::Moldura(TRLBand& ABand) {
  return ABand.Add<TMolduraBanda>(ABand.Name + "Moldura", 0, 0, 740, ABand.Height);
}

std::unique_ptr<TfrlXDANFSeRL> TfrlXDANFSeRL::Preparar(TVozuNFSeXDANFSeRL& ADANFSe, const TNFSe& ANFSe,
                                                       TCriarForm ACriar) {
  std::unique_ptr<TfrlXDANFSeRL> f = ACriar();
  f->fpNFSe = &ANFSe;
  f->fpDANFSe = &ADANFSe;
  // Bands are laid out in fixed units: AlterarEscalaPadrao and NovaEscala
  // have nothing to scale.
  return f;
}

// The vector owns the forms and NextReport only points to them, so it must live until printing or
// PDF output is done. Entries of ANotas must not be null.
std::vector<std::unique_ptr<TfrlXDANFSeRL>> TfrlXDANFSeRL::Encadear(TVozuNFSeXDANFSeRL& ADANFSe,
                                                                     const std::vector<const TNFSe*>& ANotas,
                                                                     TCriarForm ACriar) {
  std::vector<std::unique_ptr<TfrlXDANFSeRL>> forms;
  for (const TNFSe* nota : ANotas) {
    std::unique_ptr<TfrlXDANFSeRL> f = Preparar(ADANFSe, *nota, ACriar);
    f->ResetPageNumber = true;
    // Links before the push, while back() is still the previous form: notes A, B, C give A to B
    // and B to C, and C has no successor. The pointers stay valid as the vector grows, because
    // only the unique_ptrs move.
    if (!forms.empty()) forms.back()->NextReport = f.get();
    forms.push_back(std::move(f));
  }
  return forms;
}

// Called on the head form only, so a PDF of several notes carries the title and keywords of the
// first.
void TfrlXDANFSeRL::DefinirInfoPDF() {
  RLPDFFilter1.DocumentInfo.Title = "NFSe - " + fpNFSe->Numero;
  RLPDFFilter1.DocumentInfo.KeyWords = PalavrasChavePDF(*fpNFSe);
}

void TfrlXDANFSeRL::Imprimir(TVozuNFSeXDANFSeRL& ADANFSe, const std::vector<const TNFSe*>& ANotas,
                             TCriarForm ACriar) {
  // An empty list must leave here, since front() below needs at least one form.
  if (ANotas.empty()) return;
  auto forms = Encadear(ADANFSe, ANotas, ACriar);
  // One printer object for this job alone.
  TRLPrinter printer(ADANFSe.Spooler);
  TDFeReportFortes::AjustarReport(printer, ADANFSe);
  printer.MostraPreview = ADANFSe.MostraPreview();
  printer.Print(*forms.front());
}

void TfrlXDANFSeRL::SalvarPDF(TVozuNFSeXDANFSeRL& ADANFSe, const TNFSe& ANFSe, const std::string& AArquivo,
                              TCriarForm ACriar) {
  SalvarPDF(ADANFSe, std::vector<const TNFSe*>{&ANFSe}, AArquivo, ACriar);
}

void TfrlXDANFSeRL::SalvarPDF(TVozuNFSeXDANFSeRL& ADANFSe, const std::vector<const TNFSe*>& ANotas,
                              const std::string& AArquivo, TCriarForm ACriar) {
  if (ANotas.empty()) return;
  auto forms = Encadear(ADANFSe, ANotas, ACriar);
  TfrlXDANFSeRL& cabeca = *forms.front();
  TDFeReportFortes::AjustarFiltroPDF(cabeca.RLPDFFilter1, ADANFSe, AArquivo);
  // Comes after the filter is adjusted, so the title and keywords set here are the last ones
  // written before the pages are filtered.
  cabeca.DefinirInfoPDF();
  cabeca.RLPDFFilter1.FilterPages(cabeca.Prepare());
}

// Follows the file version from chain to head form, but skips AjustarFiltroPDF, which takes the
// file name.
void TfrlXDANFSeRL::SalvarPDFStream(TVozuNFSeXDANFSeRL& ADANFSe, const std::vector<const TNFSe*>& ANotas,
                                    std::ostream& AStream, TCriarForm ACriar) {
  if (ANotas.empty()) return;
  auto forms = Encadear(ADANFSe, ANotas, ACriar);
  TfrlXDANFSeRL& cabeca = *forms.front();
  cabeca.DefinirInfoPDF();
  cabeca.RLPDFFilter1.FilterPages(cabeca.Prepare(), AStream);
}

}  // namespace vero::documents::nfse::danfse
