/*
 * Lays out an event sheet for a CT-e and fills it as it prints. The constructor creates the bands
 * with fixed captions and positions and gives each a BeforePrint handler. The handlers then copy
 * values from fpEvento, fpCTe and fpDACTe into the labels, and may drop their band through
 * PrintIt. The event and the settings must therefore be set before the form is printed or
 * prepared. The CT-e may be null: the document, issuer and payer bands are then left out, and the
 * sheet consists of the event's own bands.
 */
#include "documents/forms/CTeDAEventoRLRetrato.h"

#include <utility>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/forms/DACTeTextos.h"
#include "documents/forms/FormsConstrutores.h"
#include "documents/forms/RoraVEdOVIViRAClass.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/validation/FormatarDocumento.h"

namespace vero::documents::forms {

using namespace vero::documents::report;
using namespace vkteConversaoCTe;
using TE = VozuDFeConversao::TVozuTipoEvento;

namespace {

// Full sheet width. The rows of boxes are cut to add up to it, for example 554 + 188 or 440 + 202
// + 100, so widening one box means narrowing a neighbour.
constexpr double kLargura = 742;

// Linha1 heads the sheet and Titulo heads the event band; they differ only for EPEC. Being listed
// in the table also decides whether the conditions band prints its text, so a new event type needs
// both an entry here and a case in rlb_06_CondicoesBeforePrint.
struct TTituloEvento {
  TE Tipo;
  const char* Linha1;
  const char* Titulo;
};
constexpr TTituloEvento kTitulos[] = {
    {TE::teCCe, "CARTA DE CORREÇÃO ELETRÔNICA", "CARTA DE CORREÇÃO ELETRÔNICA"},
    {TE::teCancelamento, "CANCELAMENTO", "CANCELAMENTO"},
    {TE::teEPEC, "EVENTO PRÉVIO DE EMISSÃO EM CONTINGÊNCIA - EPEC", "EVENTO PRÉVIO DE EMISSÃO EM CONTINGÊNCIA"},
    {TE::teMultiModal, "REGISTROS DO MULTIMODAL", "REGISTROS DO MULTIMODAL"},
    {TE::tePrestDesacordo, "PRESTAÇÃO DE SERVIÇO EM DESACORDO", "PRESTAÇÃO DE SERVIÇO EM DESACORDO"},
    {TE::teGTV, "INFORMAÇÕES DA GTV", "INFORMAÇÕES DA GTV"},
    {TE::teComprEntrega, "COMPROVANTE DE ENTREGA", "COMPROVANTE DE ENTREGA"},
    {TE::teCancComprEntrega, "CANCELAMENTO DO COMPROVANTE DE ENTREGA", "CANCELAMENTO DO COMPROVANTE DE ENTREGA"},
    {TE::teCancPrestDesacordo, "CANCELAMENTO PRESTAÇÃO DE SERVIÇO EM DESACORDO",
     "CANCELAMENTO PRESTAÇÃO DE SERVIÇO EM DESACORDO"},
    {TE::teInsucessoEntregaCTe, "INSUCESSO NA ENTREGA", "INSUCESSO NA ENTREGA"},
    {TE::teCancInsucessoEntregaCTe, "CANCELAMENTO DO INSUCESSO NA ENTREGA", "CANCELAMENTO DO INSUCESSO NA ENTREGA"},
};

// Linear search by type; null when the type has no entry, which callers must test. The pointer
// refers to the constant table and stays valid.
const TTituloEvento* TituloDe(TE ATipo) {
  for (const auto& t : kTitulos)
    if (t.Tipo == ATipo) return &t;
  return nullptr;
}

std::string Fmt(double AValor, const char* AMascara) { return rtl::FormatFloat(AMascara, AValor); }

}  // namespace

// Draws a frame 30 high with a small caption at the top and an empty value label below it, and
// returns only the value label. The caption is named "cap_" plus the box name, which the
// constructor relies on to find one again. Box rows are placed 32 apart (20, 52, 84), leaving a
// gap of 2 between frames.
TRLLabel* TfrmCTeDAEventoRLRetrato::Caixa(TRLBand& ABand, const std::string& ANome, const std::string& ALegenda,
                                           double ALeft, double ATop, double AWidth) {
  ABand.Add<TRLDraw>("RLDraw" + ANome, ALeft, ATop, AWidth, 30);
  Rotulo(ABand, "cap_" + ANome, ALeft + 3, ATop + 2, AWidth - 6, 7, false, ALegenda);
  return &Rotulo(ABand, ANome, ALeft + 3, ATop + 13, AWidth - 6, 13, false, "");
}

// Only creates controls and hooks handlers; the event and CT-e pointers are still null here, so no
// data may be read.
TfrmCTeDAEventoRLRetrato::TfrmCTeDAEventoRLRetrato() {
  BeforePrint = Handler(&TfrmCTeDAEventoRLRetrato::RLCTeEventoBeforePrint);

  rlb_01_Titulo = &AddBand("rlb_01_Titulo", TRLBandType::btHeader, 73);
  rlb_01_Titulo->Add<TRLDraw>("RLDraw1", 0, 0, kLargura, 70);
  rllLinha1 = &Rotulo(*rlb_01_Titulo, "rllLinha1", 0, 8, kLargura, 16, true, "CARTA DE CORREÇÃO ELETRÔNICA",
                      TRLAlignment::taCenter);
  rllLinha2 = &Rotulo(*rlb_01_Titulo, "rllLinha2", 0, 30, kLargura, 13, false, "", TRLAlignment::taCenter);
  rllLinha3 = &Rotulo(*rlb_01_Titulo, "rllLinha3", 0, 48, kLargura, 13, false, "", TRLAlignment::taCenter);
  rlb_01_Titulo->BeforePrint = Handler(&TfrmCTeDAEventoRLRetrato::rlb_01_TituloBeforePrint);

  rlb_02_Documento = &AddBand("rlb_02_Documento", TRLBandType::btTitle, 90);
  {
    TRLBand& B = *rlb_02_Documento;
    Rotulo(B, "RLLabelDoc", 0, 4, 400, 12, true, "CONHECIMENTO DE TRANSPORTE ELETRÔNICO - CT-e");
    rllModelo = Caixa(B, "rllModelo", "MODELO", 0, 20, 60);
    rllSerie = Caixa(B, "rllSerie", "SÉRIE", 60, 20, 60);
    rllNumCte = Caixa(B, "rllNumCte", "NÚMERO", 120, 20, 110);
    rllEmissao = Caixa(B, "rllEmissao", "DATA E HORA DE EMISSÃO", 230, 20, 150);
    rllChave = Caixa(B, "rllChave", "Chave de acesso", 0, 52, 380);
    rliBarCode = &B.Add<TRLBarcode>("rliBarCode", 400, 24, 330, 50);
  }
  rlb_02_Documento->BeforePrint = Handler(&TfrmCTeDAEventoRLRetrato::rlb_02_DocumentoBeforePrint);

  // Lays out the eight boxes shared by the issuer and payer bands. S is appended to the control
  // names to keep the two sets apart. ARotulos holds the addresses of the member pointers to fill,
  // in the fixed order name, tax number, address, district, postal code, city, phone, state
  // registration. All have the same type, so a swapped entry would compile and print a value in
  // the wrong box.
  const auto parte = [&](TRLBand& B, const std::string& S, const std::string& ATitulo, const std::string& ACnpj,
                         TRLLabel** ARotulos[8]) {
    Rotulo(B, "RLLabelTit" + S, 0, 4, 400, 12, true, ATitulo);
    *ARotulos[0] = Caixa(B, "rllRazao" + S, "NOME / RAZÃO SOCIAL", 0, 20, 554);
    *ARotulos[1] = Caixa(B, "rllCNPJ" + S, ACnpj, 554, 20, 188);
    *ARotulos[2] = Caixa(B, "rllEndereco" + S, "ENDEREÇO", 0, 52, 440);
    *ARotulos[3] = Caixa(B, "rllBairro" + S, "BAIRRO", 440, 52, 202);
    *ARotulos[4] = Caixa(B, "rllCEP" + S, "CEP", 642, 52, 100);
    *ARotulos[5] = Caixa(B, "rllMun" + S, "MUNICÍPIO", 0, 84, 340);
    *ARotulos[6] = Caixa(B, "rllFone" + S, "FONE / FAX", 340, 84, 200);
    *ARotulos[7] = Caixa(B, "rllInscEst" + S, "INSCRIÇÃO ESTADUAL", 540, 84, 202);
  };
  rlb_03_Emitente = &AddBand("rlb_03_Emitente", TRLBandType::btColumnHeader, 120);
  {
    TRLLabel** r[8] = {&rllRazaoEmitente, &rllCNPJEmitente, &rllEnderecoEmitente, &rllBairroEmitente,
                       &rllCEPEmitente,   &rllMunEmitente,  &rllFoneEmitente,     &rllInscEstEmitente};
    parte(*rlb_03_Emitente, "Emitente", "EMITENTE", "CNPJ", r);
  }
  rlb_03_Emitente->BeforePrint = Handler(&TfrmCTeDAEventoRLRetrato::rlb_03_EmitenteBeforePrint);
  rlb_04_Tomador = &AddBand("rlb_04_Tomador", TRLBandType::btColumnHeader, 120);
  {
    rliMarcadAgua = &rlb_04_Tomador->Add<TRLImage>("rliMarcadAgua", 0, 0, kLargura, 120);
    // Stays hidden until rlb_03_EmitenteBeforePrint has loaded an image file into it.
    rliMarcadAgua->Visible = false;
    rliMarcadAgua->Scaled = true;
    rliMarcadAgua->Center = true;
    TRLLabel** r[8] = {&rllRazaoTomador, &rllCNPJTomador, &rllEnderecoTomador, &rllBairroTomador,
                       &rllCEPTomador,   &rllMunTomador,  &rllFoneTomador,     &rllInscEstTomador};
    parte(*rlb_04_Tomador, "Tomador", "TOMADOR DO SERVIÇO", "CNPJ / CPF", r);
  }
  rlb_04_Tomador->BeforePrint = Handler(&TfrmCTeDAEventoRLRetrato::rlb_04_TomadorBeforePrint);

  rlb_05_Evento = &AddBand("rlb_05_Evento", TRLBandType::btColumnHeader, 120);
  {
    TRLBand& B = *rlb_05_Evento;
    rllTituloEvento = &Rotulo(B, "rllTituloEvento", 0, 4, kLargura, 12, true, "CARTA DE CORREÇÃO ELETRÔNICA");
    rllOrgao = Caixa(B, "rllOrgao", "ORGÃO", 0, 20, 100);
    rllTipoAmbiente = Caixa(B, "rllTipoAmbiente", "AMBIENTE", 100, 20, 340);
    rllTipoAmbiente->Font.Bold = true;
    rllEmissaoEvento = Caixa(B, "rllEmissaoEvento", "DATA E HORA DE EMISSÃO DO EVENTO", 440, 20, 302);
    rllTipoEvento = Caixa(B, "rllTipoEvento", "EVENTO", 0, 52, 100);
    rllDescricaoEvento = Caixa(B, "rllDescricaoEvento", "DESCRIÇÃO DO EVENTO", 100, 52, 440);
    rllSeqEvento = Caixa(B, "rllSeqEvento", "SEQUÊNCIA DO EVENTO", 540, 52, 202);
    rllStatus = Caixa(B, "rllStatus", "STATUS", 0, 84, 440);
    rllProtocolo = Caixa(B, "rllProtocolo", "N° PROTOCOLO", 440, 84, 302);
    // This is the protocol box's caption, not its value. Caixa does not return the caption, so it
    // is looked up by name; renaming the box would leave this pointer null.
    rllDescricao = dynamic_cast<TRLLabel*>(B.FindControl("cap_rllProtocolo"));
  }
  rlb_05_Evento->BeforePrint = Handler(&TfrmCTeDAEventoRLRetrato::rlb_05_EventoBeforePrint);

  rlb_06_Condicoes = &AddBand("rlb_06_Condicoes", TRLBandType::btColumnHeader, 137);
  {
    TRLBand& B = *rlb_06_Condicoes;
    lblTitulo_06 = &Rotulo(B, "lblTitulo_06", 0, 4, kLargura, 12, true, "CONDIÇÕES DE USO");
    rlmCondicoes = &Memo(B, "rlmCondicoes", 0, 20, kLargura, 100, 11);
    // A fixed-pitch font: the texts set in rlb_06_CondicoesBeforePrint pad their labels with
    // spaces so that the colons line up.
    rlmCondicoes->Font = FontePx(11, false, "Lucida Console");
    rlmCondicoes->AutoSize = true;
    rllMsgTeste = &Rotulo(B, "rllMsgTeste", 0, 60, kLargura, 27, true, "", TRLAlignment::taCenter);
    rllMsgTeste->Font.Color = clGray;
  }
  rlb_06_Condicoes->BeforePrint = Handler(&TfrmCTeDAEventoRLRetrato::rlb_06_CondicoesBeforePrint);

  rlb_07_Correcao = &AddBand("rlb_07_Correcao", TRLBandType::btColumnHeader, 352);
  {
    TRLBand& B = *rlb_07_Correcao;
    Rotulo(B, "RLLabelCorrecao", 0, 4, kLargura, 12, true, "CORREÇÃO");
    const char* caps[] = {"ITEM", "GRUPO", "CAMPO", "VALOR"};
    TRLMemo** memos[] = {&rlmNumItemAlterado, &rlmGrupoAlterado, &rlmCampoAlterado, &rlmValorAlterado};
    const char* nomes[] = {"rlmNumItemAlterado", "rlmGrupoAlterado", "rlmCampoAlterado", "rlmValorAlterado"};
    const double esq[] = {0, 50, 230, 410}, larg[] = {40, 175, 175, 332};
    // The arrays are parallel: index i gives one column's caption, member, name, left edge and
    // width. For i = 2 that is CAMPO at 230, 175 wide, ending at 405 before the next column at
    // 410. Word wrap is off because a wrapped line would push one column out of step with the
    // others.
    for (int i = 0; i < 4; ++i) {
      Rotulo(B, std::string("cap_") + nomes[i], esq[i], 20, larg[i], 8, true, caps[i],
             i == 0 ? TRLAlignment::taRightJustify : TRLAlignment::taLeftJustify);
      *memos[i] = &Memo(B, nomes[i], esq[i], 34, larg[i], 310, 10, false,
                        i == 0 ? TRLAlignment::taRightJustify : TRLAlignment::taLeftJustify);
      (*memos[i])->WordWrap = false;
    }
  }
  rlb_07_Correcao->BeforePrint = Handler(&TfrmCTeDAEventoRLRetrato::rlb_07_CorrecaoBeforePrint);

  rlb_10_Sistema = &AddBand("rlb_10_Sistema", TRLBandType::btSummary, 19);
  rlb_10_Sistema->AlignToBottom = true;
  rllblDataHora = &Rotulo(*rlb_10_Sistema, "rllblDataHora", 0, 4, 370, 8, false, "");
  rllblSistema = &Rotulo(*rlb_10_Sistema, "rllblSistema", 371, 4, 371, 8, false, "", TRLAlignment::taRightJustify);
  rlb_10_Sistema->BeforePrint = Handler(&TfrmCTeDAEventoRLRetrato::rlb_10_SistemaBeforePrint);
}

// Replaces the title set by the base constructor with one carrying the event's sequence number.
void TfrmCTeDAEventoRLRetrato::RLCTeEventoBeforePrint(TRLReport&, bool&) {
  Title = "Evento: " + NumeroNoveDigitos(fpEvento->infEvento.nSeqEvento);
}

void TfrmCTeDAEventoRLRetrato::rlb_01_TituloBeforePrint(TRLBand&, bool&) {
  if (const TTituloEvento* t = TituloDe(fpEvento->infEvento.tpEvento)) rllLinha1->Caption = t->Linha1;
  rllLinha2->Caption = "Não possui valor fiscal, simples representação do evento indicado abaixo.";
  rllLinha3->Caption = "CONSULTE A AUTENTICIDADE DO EVENTO NO SITE DA SEFAZ AUTORIZADORA.";
}

// Without a CT-e the band is dropped, and the early return keeps the null pointer from being
// dereferenced.
void TfrmCTeDAEventoRLRetrato::rlb_02_DocumentoBeforePrint(TRLBand&, bool& PrintIt) {
  PrintIt = fpCTe != nullptr;
  if (!PrintIt) return;
  const TCTe& c = *fpCTe;
  rllModelo->Caption = std::to_string(c.ide.mod);
  rllSerie->Caption = std::to_string(c.ide.serie);
  rllNumCte->Caption = NumeroNoveDigitos(c.ide.nCT);
  rllEmissao->Caption = foundation::FormatDateTimeBr(c.ide.dhEmi);
  // The barcode gets the key extracted from the Id. The printed key is formatted from this
  // caption, so the barcode has to be filled first.
  rliBarCode->Caption = ExtrairChaveAcesso(c.infCte.Id);
  rllChave->Caption = FormatarChaveAcesso(rliBarCode->Caption);
}

void TfrmCTeDAEventoRLRetrato::rlb_03_EmitenteBeforePrint(TRLBand&, bool& PrintIt) {
  // The watermark image sits in the payer band but is loaded here, ahead of the null check and so
  // independently of the CT-e. With an empty path or a missing file it remains hidden.
  const std::string& marca = fpDACTe->MarcadAgua;
  if (!marca.empty() && rtl::FileExists(marca)) {
    rliMarcadAgua->LoadFromFile(marca);
    rliMarcadAgua->Visible = true;
  }
  PrintIt = fpCTe != nullptr;
  if (!PrintIt) return;
  const auto& e = fpCTe->emit;
  rllRazaoEmitente->Caption = e.xNome;
  rllCNPJEmitente->Caption = foundation::FormatarCNPJouCPF(e.CNPJ);
  rllEnderecoEmitente->Caption = e.enderEmit.xLgr + ", " + e.enderEmit.nro;
  rllBairroEmitente->Caption = e.enderEmit.xBairro;
  rllCEPEmitente->Caption = foundation::FormatarCEP(e.enderEmit.CEP);
  rllMunEmitente->Caption = e.enderEmit.xMun + " - " + e.enderEmit.UF;
  rllFoneEmitente->Caption = foundation::FormatarFone(e.enderEmit.fone);
  rllInscEstEmitente->Caption = e.IE;
}

// Chooses who pays for the transport from the document model and the payer fields, then fills the
// same eight boxes whichever party it is.
void TfrmCTeDAEventoRLRetrato::rlb_04_TomadorBeforePrint(TRLBand&, bool& PrintIt) {
  PrintIt = fpCTe != nullptr;
  if (!PrintIt) return;
  const TCTe& c = *fpCTe;
  // Generic because the parties are of different types; each must offer xNome, CNPJCPF, fone and
  // IE. The address is passed separately since its field is named differently in each party
  // (enderReme, enderExped and so on).
  const auto preencher = [&](const auto& P, const cte::TEndereco& E) {
    rllRazaoTomador->Caption = P.xNome;
    rllCNPJTomador->Caption = foundation::FormatarCNPJouCPF(P.CNPJCPF);
    rllEnderecoTomador->Caption = E.xLgr + ", " + E.nro;
    rllBairroTomador->Caption = E.xBairro;
    rllCEPTomador->Caption = foundation::FormatarCEP(E.CEP);
    rllMunTomador->Caption = E.xMun + " - " + E.UF;
    rllFoneTomador->Caption = foundation::FormatarFone(P.fone);
    rllInscEstTomador->Caption = P.IE;
  };
  // In model 57 a payer named in toma4 takes precedence; otherwise toma3 points to one of the
  // document's own parties. With toma4.xNome empty and toma3.toma at tmDestinatario, the boxes
  // show dest and enderDest. Model 67 has its payer in toma. For other models, or an unmatched
  // toma3 value, the band prints with the boxes as created, empty.
  if (c.ide.mod == 57) {
    if (!c.ide.toma4.xNome.empty()) {
      preencher(c.ide.toma4, c.ide.toma4.enderToma);
    } else {
      switch (c.ide.toma3.toma) {
        case TvkteTomador::tmRemetente: preencher(c.rem, c.rem.enderReme); break;
        case TvkteTomador::tmExpedidor: preencher(c.exped, c.exped.enderExped); break;
        case TvkteTomador::tmRecebedor: preencher(c.receb, c.receb.enderReceb); break;
        case TvkteTomador::tmDestinatario: preencher(c.dest, c.dest.enderDest); break;
        default: break;
      }
    }
  } else if (c.ide.mod == 67) {
    preencher(c.toma, c.toma.enderToma);
  }
}

// Does not touch the CT-e or PrintIt, so this band prints for an event without a loaded document
// too.
void TfrmCTeDAEventoRLRetrato::rlb_05_EventoBeforePrint(TRLBand&, bool&) {
  const TInfEventoCTe& e = fpEvento->infEvento;
  const TRetInfEventoCTe& r = fpEvento->RetInfEvento;
  if (const TTituloEvento* t = TituloDe(e.tpEvento)) rllTituloEvento->Caption = t->Titulo;
  rllOrgao->Caption = std::to_string(e.OrgaoEvento());
  // Every value other than taProducao is shown as the test environment.
  rllTipoAmbiente->Caption = e.tpAmb == TVozuTipoAmbiente::taProducao ? "PRODUÇÃO" : "HOMOLOGAÇÃO - SEM VALOR FISCAL";
  rllEmissaoEvento->Caption = foundation::FormatDateTimeBr(e.dhEvento);
  rllTipoEvento->Caption = e.TipoEvento();
  rllDescricaoEvento->Caption = e.DescEvento();
  rllSeqEvento->Caption = std::to_string(e.nSeqEvento);
  rllStatus->Caption = std::to_string(r.cStat) + " - " + r.xMotivo;
  // A registration date of 0 means none was set; only the protocol number is shown then.
  rllProtocolo->Caption = r.nProt + " " + (r.dhRegEvento != 0 ? foundation::FormatDateTimeBr(r.dhRegEvento) : "");
}

// The band holds two independent parts: the text for a listed event type and the test environment
// notice. A listed type in production shows the text only, an unlisted type in the test
// environment the notice only, and a listed type there shows both. With neither, the band is
// dropped.
void TfrmCTeDAEventoRLRetrato::rlb_06_CondicoesBeforePrint(TRLBand& Sender, bool& PrintIt) {
  const TInfEventoCTe& e = fpEvento->infEvento;
  const TDetEventoCTe& d = e.detEvento;
  const bool daLista = TituloDe(e.tpEvento) != nullptr;
  const bool homologacao = e.tpAmb == TVozuTipoAmbiente::taHomologacao;
  PrintIt = daLista || homologacao;
  if (!PrintIt) return;
  rllMsgTeste->Visible = homologacao;
  if (homologacao) rllMsgTeste->Caption = "AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL";
  rlmCondicoes->Visible = daLista;
  // Cleared first because not every case assigns lines: a GTV event with no entries leaves the
  // memo empty.
  rlmCondicoes->Lines.clear();
  auto& L = rlmCondicoes->Lines;
  const auto titulo = [&](const char* ATitulo) { lblTitulo_06->Caption = ATitulo; };
  // Appends two lines, so it must be called after the case has assigned L; the assignment replaces
  // the whole list.
  const auto latLong = [&] {
    L.push_back("Latitude : " + Fmt(d.latitude, "#0.000000"));
    L.push_back("Longitude: " + Fmt(d.longitude, "#0.000000"));
  };
  // The cases cover the same types as kTitulos, so the default is reached only by an unlisted type
  // in the test environment, whose memo is hidden.
  switch (e.tpEvento) {
    case TE::teCCe:
      titulo("CONDIÇÕES DE USO");
      L = {"A Carta de Correção e disciplinada pelo Art. 58-B do CONVENIO/SINIEF 06/89: Fica permitida a utilizacao de "
           "carta de correcao, para regularização",
           "de erro ocorrido na emissão de documentos fiscais relativos a prestação de serviço de transporte, desde que "
           "o erro nao esteja relacionado com:",
           "I - as variaveis que determinam o valor do imposto tais como: base de calculo, alíquota, diferença de "
           "preço, quantidade, valor da prestação;",
           "II - a correção de dados cadastrais que implique mudanca do emitente, tomador, remetente ou do "
           "destinatário;",
           "III - a data de emissão ou de saída."};
      break;
    case TE::teCancelamento:
      titulo("DESCRIÇÃO");
      L = {"Protocolo do CTe Cancelado: " + d.nProt, "Motivo do Cancelamento    : " + d.xJust,
           "Chave do CTe Cancelado    : " + e.chCTe};
      break;
    case TE::teEPEC:
      titulo("DESCRIÇÃO");
      L = {"Motivo do EPEC     : " + d.xJust, "Valor do ICMS      : " + Fmt(d.vICMS.ToDouble(), "#0.00"),
           "Valor da Prestação : " + Fmt(d.vTPrest.ToDouble(), "#0.00"),
           "Valor da Carga     : " + Fmt(d.vCarga.ToDouble(), "#0.00"),
           "UF de inicio/fim da prestação: " + d.UFIni + " / " + d.UFFim};
      break;
    case TE::teMultiModal:
      titulo("DESCRIÇÃO");
      L = {"Registro : " + d.xRegistro, "Documento: " + d.nDoc};
      break;
    case TE::tePrestDesacordo:
      titulo("JUSTIFICATIVA");
      L = {d.xObs};
      break;
    case TE::teGTV:
      titulo("INFORMAÇÕES DO GTV");
      // Only the first entry is printed. The check is required, as front() on an empty vector is
      // undefined.
      if (!d.infGTV.empty()) L = {"Documento    : " + d.infGTV.front().nDoc, "Identificador: " + d.infGTV.front().id};
      break;
    case TE::teComprEntrega:
      titulo("DESCRIÇÃO");
      L = {"Documento: " + d.nDoc, "Nome     : " + d.xNome};
      latLong();
      break;
    case TE::teCancComprEntrega:
      titulo("DESCRIÇÃO");
      // This cancellation carries its protocol in nProtCE; the other cancellations here use nProt.
      L = {"Protocolo do Evento de Cancelamento: " + d.nProtCE};
      break;
    case TE::teCancPrestDesacordo:
      titulo("DESCRIÇÃO");
      L = {"Protocolo do Evento de Prestação Cancelado: " + d.nProt};
      break;
    case TE::teInsucessoEntregaCTe:
      titulo("DESCRIÇÃO");
      L = {"Protocolo: " + d.nProt, "Data/Hora: " + rtl::DateTimeToStr(d.dhTentativaEntrega),
           "Tentativa: " + std::to_string(d.nTentativa)};
      latLong();
      // The reason tmOutro prints the free text sent with the event; the others print the
      // description of their code.
      L.push_back("Motivo   : " + (d.tpMotivo == TtpMotivo::tmOutro ? d.xJustMotivo : vkteConversaoCTe::TpMotivoToDescStr(d.tpMotivo)));
      break;
    case TE::teCancInsucessoEntregaCTe:
      titulo("DESCRIÇÃO");
      L = {"Protocolo do Evento de Cancelamento: " + d.nProt};
      break;
    default: break;
  }
  // Must run after the lines are set, since the memo's height depends on them. The notice goes 4
  // below the text and the band grows to fit, never under 137. With the memo at 20 and a text 120
  // high, the notice is at 144 and the band becomes 184 high in the test environment; a text 50
  // high gives 74 + 40 = 114, so 137 is kept.
  const double alto = rlmCondicoes->Visible ? AlturaMemo(*rlmCondicoes) : 0;
  rllMsgTeste->Top = rlmCondicoes->Top + alto + 4;
  Sender.Height = std::max(137.0, rllMsgTeste->Top + (homologacao ? 40 : 0));
}

// Printed only for a correction letter, the one event type whose infCorrecao list is shown.
void TfrmCTeDAEventoRLRetrato::rlb_07_CorrecaoBeforePrint(TRLBand&, bool& PrintIt) {
  PrintIt = fpEvento->infEvento.tpEvento == TE::teCCe;
  if (!PrintIt) return;
  // The loop below appends, so lines left from an earlier run would otherwise be repeated.
  for (TRLMemo* m : {rlmNumItemAlterado, rlmGrupoAlterado, rlmCampoAlterado, rlmValorAlterado}) m->Lines.clear();
  // Each correction adds exactly one entry to all four memos, which is what keeps item, group,
  // field and value on the same row.
  for (const TInfCorrecaoCTe& k : fpEvento->infEvento.detEvento.infCorrecao) {
    rlmNumItemAlterado->Lines.push_back(std::to_string(k.nroItemAlterado));
    rlmGrupoAlterado->Lines.push_back(k.grupoAlterado);
    rlmCampoAlterado->Lines.push_back(k.campoAlterado);
    rlmValorAlterado->Lines.push_back(k.valorAlterado);
  }
}

void TfrmCTeDAEventoRLRetrato::rlb_10_SistemaBeforePrint(TRLBand&, bool&) {
  // The clock is read when the band prints, so this is the printing time and not the event's.
  rllblDataHora->Caption = "DATA E HORA DA IMPRESSÃO: " + rtl::DateTimeToStr(rtl::Now());
  rllblSistema->Caption = fpDACTe->Sistema() + " - " + fpDACTe->Usuario();
}

}  // namespace vero::documents::forms
