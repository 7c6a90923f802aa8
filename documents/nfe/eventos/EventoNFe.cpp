/*
 * Builds the envEvento message for a batch of NF-e events, first as a document tree and then as
 * text in Xml. GerarXml makes the root and the batch number; for each item GerarEvento composes
 * the Id, GerarInfEvento writes the common fields and GerarDetEvento the part that depends on the
 * type. Plain fields come from the row tables of the evento namespace, while choices and nested
 * groups are coded here. A problem found in the data adds an alert and the writing goes on.
 * ObterNomeArquivo stands apart and names the file for a type.
 */
#include "documents/nfe/eventos/EventoNFe.h"

#include <span>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/vknConversao.h"
#include "documents/core/xml/DescricaoCampo.h"
#include "documents/nfe/eventos/EventoNFeCampos.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/validation/VozuValidador.h"

namespace vero::documents::nfe {

namespace {

constexpr const char* cNameSpaceNFe = "http://www.portalfiscal.inf.br/nfe";
// Ends in a space because the limit is appended to it, as in "Máximo 20".
constexpr std::string_view cMaximo = "Número de ocorrências maior que o máximo permitido - Máximo ";
constexpr std::string_view cCondUsoAtor =
    "O emitente ou destinatário da NF-e, declara que permite o transportador declarado no campo CNPJ/CPF deste "
    "evento a autorizar os transportadores subcontratados ou redespachados a terem acesso ao download da NF-e";

using namespace evento;

// Used by GerarInfEvento: the series in a key tells what the note's issuer is, while a
// manifestation is sent by the recipient, so the cut from CNPJ to CPF must not touch these four
// types.
bool ManifestacaoDestinatario(E t) {
  return t == E::teManifDestConfirmacao || t == E::teManifDestCiencia || t == E::teManifDestDesconhecimento ||
         t == E::teManifDestOperNaoRealizada;
}

// The types written with the accents kept (the switch stays off).
bool MantemAcentos(E t) { return t == E::teAtorInteressadoNFe || t == E::teCancConcFinanceira || EventoDaReforma(t); }

// The file name's types: by batch number or by the first event's key.
struct TNomeArquivo {
  E Tipo;
  // True: idLote begins the name, so batch 7 gives "7-cce.xml". False: the access key of the
  // batch's first event begins it.
  bool PorLote;
  std::string_view Sufixo;
};
// A type with no row here makes ObterNomeArquivo throw, so a new type that needs a file name needs
// a row.
constexpr TNomeArquivo kNomesArquivo[] = {
    {E::teCCe, true, "-cce.xml"},
    {E::teCancelamento, true, "-can-eve.xml"},
    {E::teCancSubst, true, "-can-eve.xml"},
    {E::teManifDestConfirmacao, true, "-man-des.xml"},
    {E::teManifDestCiencia, true, "-man-des.xml"},
    {E::teManifDestDesconhecimento, true, "-man-des.xml"},
    {E::teManifDestOperNaoRealizada, true, "-man-des.xml"},
    {E::teEPECNFe, false, "-ped-epec.xml"},
    {E::tePedProrrog1, false, "-ped-prorr.xml"},
    {E::tePedProrrog2, false, "-ped-prorr.xml"},
    {E::teCanPedProrrog1, false, "-can-prorr.xml"},
    {E::teCanPedProrrog2, false, "-can-prorr.xml"},
    {E::teComprEntregaNFe, false, "-comp-entr.xml"},
    {E::teCancComprEntregaNFe, false, "-can-entr.xml"},
    {E::teAtorInteressadoNFe, false, "-ator-inter.xml"},
};

}  // namespace

// Compares ordinals, so the reform types must stay contiguous in the enum between these two ends;
// a type declared among them counts as reform and takes the GerarDetEventoReforma path.
bool EventoDaReforma(E ATipo) {
  return static_cast<int>(ATipo) >= static_cast<int>(E::tePagIntegLibCredPresAdq) &&
         static_cast<int>(ATipo) <= static_cast<int>(E::teAtualizacaoDataPrevisaoEntrega);
}

std::unique_ptr<TVozuXmlWriterOptions> TEventoNFe::CreateOptions() {
  return std::make_unique<TVozuXmlWriterOptions>();
}

// A null child means there is nothing to write, as when GerarDetEvento finds no layout for the
// type; otherwise ownership passes to the parent.
void TEventoNFe::Anexar(TVozuXmlNode& APai, std::unique_ptr<TVozuXmlNode> AFilho) {
  if (AFilho) APai.AppendChild(std::move(AFilho));
}

bool TEventoNFe::GerarXml() {
  // The alerts and the tree of an earlier call go first, so that a second call does not add to
  // them.
  ListaDeAlertas().Clear();
  TVozuXmlDocument& doc = Document();
  doc.Clear();
  std::unique_ptr<TVozuXmlNode> raiz = doc.CreateElement("envEvento", cNameSpaceNFe);
  raiz->SetAttribute("versao", Versao);
  // Taken before the move below, which hands the node to the document and leaves raiz null.
  TVozuXmlNode* envEvento = raiz.get();
  doc.SetRoot(std::move(raiz));
  Anexar(*envEvento, AddCampo(F::fcInteiro, "#1", "idLote", 1, 15, 1, TVariant(idLote), "Numero do Lote"));
  for (int i = 0; i < Evento.Count(); ++i) Anexar(*envEvento, GerarEvento(*Evento.Items(i)));
  // Checked after the loop: a batch of 21 is still written whole and gains an alert.
  if (Evento.Count() > 20) AdicionarAlerta("#1", "evento", "", std::string(cMaximo) + "20");
  Xml = vero::foundation::ChangeLineBreak(envEvento->OuterXml(), "");
  return true;
}

// The composed Id is stored in the item as well as written, so the caller's batch changes here.
std::unique_ptr<TVozuXmlNode> TEventoNFe::GerarEvento(TInfEventoCollectionItem& AItem) {
  TInfEvento& ev = AItem.InfEvento;
  std::string seq = std::to_string(ev.nSeqEvento);
  // Sequence 3 becomes "03". The Id is then 2 characters for "ID", 6 for the type, 44 for the key
  // and 2 for the sequence, 54 in total; a shorter one means that a part is incomplete and raises
  // the alert below.
  if (seq.size() < 2) seq.insert(0, 2 - seq.size(), '0');
  ev.Id = "ID" + ev.TipoEvento() + ExtrairChaveAcesso(ev.chNFe) + seq;
  if (ev.Id.size() < 54) AdicionarAlerta("HP07", "ID", "", "ID de Evento inválido");
  std::unique_ptr<TVozuXmlNode> evento = Document().CreateElement("evento", cNameSpaceNFe);
  evento->SetAttribute("versao", Versao);
  evento->AppendChild(GerarInfEvento(ev));
  // Without a URI there is no signature to write, and the event goes out without that element.
  if (!AItem.signature.URI.empty()) evento->AppendChild(GerarSignature(AItem.signature));
  return evento;
}

std::unique_ptr<TVozuXmlNode> TEventoNFe::GerarInfEvento(TInfEvento& ev) {
  std::unique_ptr<TVozuXmlNode> inf = CreateElement("infEvento");
  inf->SetAttribute("Id", ev.Id);
  Anexar(*inf, GerarCampo(*this, CampoDe(kEvento, "cOrgao"), ev));
  Anexar(*inf, GerarCampo(*this, CampoDe(kEvento, "tpAmb"), ev));

  std::string documento = vero::foundation::OnlyCPFCNPJAlphaNum(ev.CNPJ);
  // The access key supplies the document only when the event gives none.
  if (documento.empty()) documento = ExtrairCNPJCPFChaveAcesso(ev.chNFe);
  // Series 910 to 969 are those of notes issued by a person (CPF).
  const int serie = ExtrairSerieChaveAcesso(ev.chNFe);
  // Keeps the last 11 of the 14 characters: "00011122233344" becomes "11122233344", and the length
  // test below then picks the CPF branch.
  if (documento.size() == 14 && serie >= 910 && serie <= 969 && !ManifestacaoDestinatario(ev.tpEvento))
    documento = documento.substr(3);
  // Length alone decides: anything but 14 characters, an empty text included, is written as a CPF
  // and checked as one. The validators return a message, so a non-empty result means invalid.
  if (documento.size() == 14) {
    Anexar(*inf, AddCampo(F::fcTexto, "HP10", "CNPJ", 14, 14, 1, TVariant(documento), dsc_cnpj));
    if (!vero::foundation::ValidarCNPJ(documento).empty()) AdicionarAlerta("HP10", "CNPJ", dsc_cnpj, err_msg_invalido);
  } else {
    Anexar(*inf, AddCampo(F::fcTexto, "HP11", "CPF", 11, 11, 1, TVariant(documento), dsc_cpf));
    if (!vero::foundation::ValidarCPF(documento).empty()) AdicionarAlerta("HP11", "CPF", dsc_cpf, err_msg_invalido);
  }

  Anexar(*inf, GerarCampo(*this, CampoDe(kEvento, "chNFe"), ev));
  if (!ValidarChaveAcesso(ev.chNFe)) AdicionarAlerta("HP12", "chNFe", "", "Chave de NF-e inválida");
  Anexar(*inf, GerarCampo(*this, CampoDe(kEvento, "dhEvento"), ev));
  Anexar(*inf, GerarCampo(*this, CampoDe(kEvento, "tpEvento"), ev));
  Anexar(*inf, GerarCampo(*this, CampoDe(kEvento, "nSeqEvento"), ev));
  // Takes the writer's Versao, like the versao attributes, and not the event's own versaoEvento.
  Anexar(*inf, AddCampo(F::fcTexto, "HP16", "verEvento", 1, 4, 1, TVariant(Versao)));

  // Once off, the accent switch stays off for this writer.
  if (MantemAcentos(ev.tpEvento)) Opcoes().RetirarAcentos = false;
  // Must come after the accent switch, since the texts that keep their accents are produced inside
  // this call.
  Anexar(*inf, GerarDetEvento(ev));
  return inf;
}

std::unique_ptr<TVozuXmlNode> TEventoNFe::GerarDetEvento(const TInfEvento& ev) {
  const TLeiauteDetalhe* leiaute = Detalhe(ev.tpEvento);
  const bool reforma = EventoDaReforma(ev.tpEvento);
  // A type with neither a table row nor a place in the reform range gets no detEvento. Past the
  // reform branch below, leiaute is known to be non-null, which the descEvento line depends on.
  if (leiaute == nullptr && !reforma) return nullptr;
  const TDetEvento& det = ev.detEvento;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("detEvento");
  no->SetAttribute("versao", Versao);
  if (reforma) {
    GerarDetEventoReforma(ev, *no);
    return no;
  }
  Anexar(*no, AddCampo(F::fcTexto, leiaute->IdDescricao, "descEvento", 4, 60, 1, TVariant(ev.DescricaoEvento())));
  GerarCampos(*this, *no, det, leiaute->Campos);

  // Adds what the rows cannot express, placed after them in the element.
  switch (ev.tpEvento) {
    case E::tePedProrrog1:
    case E::tePedProrrog2:
      for (int i = 0; i < det.itemPedido.Count(); ++i) {
        const TitemPedidoCollectionItem& item = *det.itemPedido.Items(i);
        std::unique_ptr<TVozuXmlNode> g = CreateElement("itemPedido");
        g->SetAttribute("numItem", std::to_string(item.numItem));
        GerarCampos(*this, *g, item, kItemPedido);
        no->AppendChild(std::move(g));
      }
      if (det.itemPedido.Count() > 990) AdicionarAlerta("#1", "itemPedido", "", std::string(cMaximo) + "990");
      break;
    case E::teCancSubst:
      // The key was already written by the kCancSubst rows; this only adds an alert.
      if (!ValidarChaveAcesso(det.chNFeRef)) AdicionarAlerta("HP31", "chNFeRef", "", "Chave de NF-e Refenciada inválida");
      break;
    case E::teEPECNFe: {
      // The model is the two digits after State, year and month, and issuer: 2 + 4 + 14 = 20
      // characters. The min keeps substr from throwing on a key shorter than that, where modelo
      // comes out empty and the else branch below runs.
      const std::string modelo = ExtrairChaveAcesso(ev.chNFe).substr(std::min<size_t>(20, ExtrairChaveAcesso(ev.chNFe).size()), 2);
      const TDestinatario& d = det.dest;
      // Shared by both forms of dest. UF "EX" chooses idEstrangeiro even when that is empty;
      // otherwise the length of the document chooses CNPJ or CPF, as it does for the sender.
      auto identificacao = [&](TVozuXmlNode& g) {
        if (!d.idEstrangeiro.empty() || d.UF == "EX") {
          Anexar(g, GerarCampo(*this, CampoDe(kDestEPEC, "idEstrangeiro"), d));
          return;
        }
        const std::string doc = vero::foundation::OnlyAlphaNum(d.CNPJCPF);
        if (doc.size() == 14) {
          Anexar(g, AddCampo(F::fcTexto, "HP28", "CNPJ", 14, 14, 1, TVariant(doc), dsc_cnpj));
          if (!vero::foundation::ValidarCNPJ(doc).empty()) AdicionarAlerta("HP28", "CNPJ", dsc_cnpj, err_msg_invalido);
        } else {
          Anexar(g, AddCampo(F::fcTexto, "HP29", "CPF", 11, 11, 1, TVariant(doc), dsc_cpf));
          if (!vero::foundation::ValidarCPF(doc).empty()) AdicionarAlerta("HP29", "CPF", dsc_cpf, err_msg_invalido);
        }
      };
      // In model 55 the values sit inside dest, which is written without a condition. In the
      // others dest needs a State and some identification, and the values hang directly from
      // detEvento.
      if (modelo == "55") {
        std::unique_ptr<TVozuXmlNode> g = CreateElement("dest");
        Anexar(*g, GerarCampo(*this, CampoDe(kDestEPEC, "UF"), d));
        identificacao(*g);
        Anexar(*g, GerarCampo(*this, CampoDe(kDestEPEC, "IE"), d));
        GerarCampos(*this, *g, det, kValoresEPEC);
        no->AppendChild(std::move(g));
      } else {
        if (!d.UF.empty() && (!d.CNPJCPF.empty() || !d.idEstrangeiro.empty())) {
          std::unique_ptr<TVozuXmlNode> g = CreateElement("dest");
          Anexar(*g, GerarCampo(*this, CampoDe(kDestEPEC, "UF"), d));
          identificacao(*g);
          no->AppendChild(std::move(g));
        }
        // The consumer's note has no ST value.
        Anexar(*no, GerarCampo(*this, CampoDe(kValoresEPEC, "vNF"), det));
        Anexar(*no, GerarCampo(*this, CampoDe(kValoresEPEC, "vICMS"), det));
      }
      break;
    }
    case E::teAtorInteressadoNFe:
      for (int i = 0; i < det.autXML.Count(); ++i) {
        std::unique_ptr<TVozuXmlNode> g = CreateElement("autXML");
        Anexar(*g, AddCampoCNPJCPF("HP24", "HP25", det.autXML.Items(i)->CNPJCPF, true, true));
        no->AppendChild(std::move(g));
      }
      if (det.autXML.Count() > 1) AdicionarAlerta("#1", "autXML", "", std::string(cMaximo) + "1");
      GerarCampos(*this, *no, det, kAutorizacaoAtor);
      if (det.tpAutorizacao == TAutorizacao::taPermite)
        Anexar(*no, AddCampo(F::fcTexto, "HP28", "xCondUso", 1, 255, 1, TVariant(cCondUsoAtor)));
      break;
    case E::teConcFinanceira:
      for (int i = 0; i < det.detPag.Count(); ++i) {
        const TdetPagCollectionItem& p = *det.detPag.Items(i);
        std::unique_ptr<TVozuXmlNode> g = CreateElement("detPag");
        GerarCampos(*this, *g, p, kDetPag);
        // These two rows are required ones, so a payment with neither value must not be held to
        // them; the beneficiary below follows the same rule.
        if (!p.CNPJPag.empty() || !p.UFPag.empty()) GerarCampos(*this, *g, p, kDetPagTransacao);
        GerarCampos(*this, *g, p, kDetPagCartao);
        if (!p.CNPJReceb.empty() || !p.UFReceb.empty()) GerarCampos(*this, *g, p, kDetPagBeneficiario);
        no->AppendChild(std::move(g));
      }
      if (det.detPag.Count() > 100) AdicionarAlerta("#1", "dePag", "", std::string(cMaximo) + "100");
      break;
    default:
      break;
  }
  return no;
}

// The first matching row wins. Naming by key reads Items(0), so the batch must already hold an
// event; naming by batch number needs only idLote.
std::string TEventoNFe::ObterNomeArquivo(E tpEvento) const {
  for (const TNomeArquivo& n : kNomesArquivo) {
    if (n.Tipo != tpEvento) continue;
    if (n.PorLote) return std::to_string(idLote) + std::string(n.Sufixo);
    return IdParaNomeArquivo(Evento.Items(0)->InfEvento.chNFe, 44) + std::string(n.Sufixo);
  }
  throw EventoException("Obter nome do arquivo de Evento não Implementado!");
}

}  // namespace vero::documents::nfe
