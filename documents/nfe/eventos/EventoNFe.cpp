#include "documents/nfe/eventos/EventoNFe.h"

#include <span>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/vknConversao.h"
#include "documents/core/xml/DescricaoCampo.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/validation/VozuValidador.h"

namespace vero::documents::nfe {

namespace {

constexpr const char* cNameSpaceNFe = "http://www.portalfiscal.inf.br/nfe";
constexpr std::string_view cMaximo = "Número de ocorrências maior que o máximo permitido - Máximo ";
constexpr std::string_view cCondUsoAtor =
    "O emitente ou destinatário da NF-e, declara que permite o transportador declarado no campo CNPJ/CPF deste "
    "evento a autorizar os transportadores subcontratados ou redespachados a terem acesso ao download da NF-e";

using E = TVozuTipoEvento;
using F = TFormatoCampo;
using G = TDetEvento;
using Campo = TDescricaoCampo<G>;

// A date-time of the detail in the layout's form, with the offset of the
// State the detail names (the author's authority, or its UF text).
std::string DataHoraUTC(vero::rtl::TDateTime AData, const std::string& AUF) {
  return vero::foundation::DateTimeTodh(AData) + vero::foundation::GetUTC(AUF, AData);
}
std::string UFAutor(const G& g) { return vero::foundation::CodigoUFparaUF(g.cOrgaoAutor); }

constexpr TMembroCampo<G> Fixo1() {
  return {[](const G&) { return TVariant("1"); }, nullptr};
}
constexpr TMembroCampo<G> CodigoAutor() {
  return {[](const G& g) { return TVariant(vknConversaoNFe::TipoAutorToStr(g.tpAutor)); }, nullptr};
}
constexpr TMembroCampo<G> CondUso() {
  return {[](const G& g) { return TVariant(g.xCondUso()); }, nullptr};
}

// The plain fields of each detail group after descEvento, in the layout's
// order; the groups and choices the tables cannot say are written by hand
// after them.
constexpr Campo kCCe[] = {
    {"xCorrecao", "HP20", F::fcTexto, 15, 1000, 1, {}, Membro<&G::xCorrecao>()},
    {"xCondUso", "HP20a", F::fcTexto, 1, 5000, 1, {}, CondUso()},
};
constexpr Campo kCancelamento[] = {
    {"nProt", "HP20", F::fcTexto, 15, 17, 1, {}, Membro<&G::nProt>()},
    {"xJust", "HP21", F::fcTexto, 15, 255, 1, {}, Membro<&G::xJust>()},
};
constexpr Campo kDesconhecimento[] = {
    {"xJust", "HP20", F::fcTexto, 15, 255, 0, {}, Membro<&G::xJust>()},
};
constexpr Campo kOperNaoRealizada[] = {
    {"xJust", "HP20", F::fcTexto, 15, 255, 1, {}, Membro<&G::xJust>()},
};
constexpr Campo kPedProrrog[] = {
    {"nProt", "HP20", F::fcTexto, 15, 17, 1, {}, Membro<&G::nProt>()},
};
constexpr Campo kCanPedProrrog[] = {
    {"idPedidoCancelado", "HP20", F::fcTexto, 54, 54, 1, {}, Membro<&G::idPedidoCancelado>()},
    {"nProt", "HP21", F::fcTexto, 15, 17, 1, {}, Membro<&G::nProt>()},
};
constexpr Campo kCancSubst[] = {
    {"cOrgaoAutor", "HP20", F::fcInteiro, 1, 2, 1, {}, Membro<&G::cOrgaoAutor>()},
    {"tpAutor", "HP21", F::fcTexto, 1, 1, 1, {}, Fixo1()},
    {"verAplic", "HP22", F::fcTexto, 1, 20, 1, {}, Membro<&G::verAplic>()},
    {"nProt", "HP23", F::fcTexto, 15, 17, 1, {}, Membro<&G::nProt>()},
    {"xJust", "HP24", F::fcTexto, 15, 255, 1, {}, Membro<&G::xJust>()},
    {"chNFeRef", "HP25", F::fcTexto, 44, 44, 1, {}, Membro<&G::chNFeRef>(), "Chave do DFe"},
};
constexpr Campo kEPEC[] = {
    {"cOrgaoAutor", "HP20", F::fcInteiro, 1, 2, 1, {}, Membro<&G::cOrgaoAutor>()},
    {"tpAutor", "HP21", F::fcTexto, 1, 1, 1, {}, Fixo1()},
    {"verAplic", "HP22", F::fcTexto, 1, 20, 1, {}, Membro<&G::verAplic>()},
    {"dhEmi", "HP23", F::fcTexto, 1, 50, 1, {},
     {[](const G& g) { return TVariant(DataHoraUTC(g.dhEmi, UFAutor(g))); }, nullptr}},
    {"tpNF", "HP24", F::fcTexto, 1, 1, 1, {},
     {[](const G& g) { return TVariant(g.tpNF == VozuDFeConversao::TTipoNFe::tnSaida ? "1" : "0"); }, nullptr}},
    {"IE", "HP25", F::fcTexto, 2, 14, 1, {}, Membro<&G::IE>()},
};
constexpr Campo kComprEntrega[] = {
    {"cOrgaoAutor", "HP20", F::fcInteiro, 1, 2, 1, {}, Membro<&G::cOrgaoAutor>()},
    {"tpAutor", "HP21", F::fcTexto, 1, 1, 1, {}, Fixo1()},
    {"verAplic", "HP22", F::fcTexto, 1, 20, 1, {}, Membro<&G::verAplic>()},
    {"dhEntrega", "HP23", F::fcTexto, 25, 25, 1, {},
     {[](const G& g) { return TVariant(DataHoraUTC(g.dhEntrega, UFAutor(g))); }, nullptr}, "Data de emissão"},
    {"nDoc", "HP24", F::fcTexto, 2, 20, 1, {}, Membro<&G::nDoc>()},
    {"xNome", "HP25", F::fcTexto, 2, 60, 1, {}, Membro<&G::xNome>()},
    {"latGPS", "HP26", F::fcDecimal6, 1, 10, 0, {}, Membro<&G::latGPS>()},
    {"longGPS", "HP27", F::fcDecimal6, 1, 11, 0, {}, Membro<&G::longGPS>()},
    {"hashComprovante", "HP28", F::fcTexto, 28, 28, 1, {}, Membro<&G::hashComprovante>()},
    {"dhHashComprovante", "HP29", F::fcTexto, 25, 25, 1, {},
     {[](const G& g) { return TVariant(DataHoraUTC(g.dhHashComprovante, UFAutor(g))); }, nullptr},
     "Data de emissão"},
};
constexpr Campo kCancComprEntrega[] = {
    {"cOrgaoAutor", "HP20", F::fcInteiro, 1, 2, 1, {}, Membro<&G::cOrgaoAutor>()},
    {"tpAutor", "HP21", F::fcTexto, 1, 1, 1, {}, Fixo1()},
    {"verAplic", "HP22", F::fcTexto, 1, 20, 1, {}, Membro<&G::verAplic>()},
    {"nProtEvento", "HP23", F::fcTexto, 15, 17, 1, {}, Membro<&G::nProtEvento>()},
};
constexpr Campo kAtorInteressado[] = {
    {"cOrgaoAutor", "HP20", F::fcInteiro, 1, 2, 1, {}, Membro<&G::cOrgaoAutor>()},
    {"tpAutor", "HP21", F::fcTexto, 1, 1, 1, {}, CodigoAutor()},
    {"verAplic", "HP22", F::fcTexto, 1, 20, 1, {}, Membro<&G::verAplic>()},
};
constexpr Campo kInsucessoEntrega[] = {
    {"cOrgaoAutor", "P20", F::fcInteiro, 1, 2, 1, {}, Membro<&G::cOrgaoAutor>()},
    {"verAplic", "P21", F::fcTexto, 1, 20, 1, {}, Membro<&G::verAplic>()},
    {"dhTentativaEntrega", "P30", F::fcTexto, 1, 50, 1, {},
     {[](const G& g) { return TVariant(DataHoraUTC(g.dhTentativaEntrega, g.UF)); }, nullptr}},
    {"nTentativa", "P31", F::fcInteiro, 3, 3, 0, {}, Membro<&G::nTentativa>()},
    {"tpMotivo", "P32", F::fcTexto, 1, 1, 1, {},
     {[](const G& g) { return TVariant(vknConversaoNFe::MotivoInsucessoToStr(g.tpMotivo)); }, nullptr}},
    {"xJustMotivo", "P33", F::fcTexto, 25, 250, 0, {},
     {[](const G& g) { return TVariant(g.tpMotivo == TtpMotivo::tmOutro ? g.xJustMotivo : std::string()); },
      nullptr}},
    {"latGPS", "P34", F::fcDecimal6, 1, 10, 0, {}, Membro<&G::latGPS>()},
    {"longGPS", "P35", F::fcDecimal6, 1, 11, 0, {}, Membro<&G::longGPS>()},
    {"hashTentativaEntrega", "P36", F::fcTexto, 20, 20, 1, {}, Membro<&G::hashTentativaEntrega>()},
    {"dhHashTentativaEntrega", "P37", F::fcTexto, 25, 25, 0, {},
     {[](const G& g) {
        return TVariant(g.dhHashTentativaEntrega == 0 ? std::string() : DataHoraUTC(g.dhHashTentativaEntrega, g.UF));
      },
      nullptr}},
};
constexpr Campo kCancInsucessoEntrega[] = {
    {"cOrgaoAutor", "P20", F::fcInteiro, 1, 2, 1, {}, Membro<&G::cOrgaoAutor>()},
    {"verAplic", "P21", F::fcTexto, 1, 20, 1, {}, Membro<&G::verAplic>()},
    {"nProtEvento", "HP23", F::fcTexto, 15, 17, 1, {}, Membro<&G::nProtEvento>()},
};
constexpr Campo kConcFinanceira[] = {
    {"verAplic", "P20", F::fcTexto, 1, 20, 1, {}, Membro<&G::verAplic>()},
};
constexpr Campo kCancConcFinanceira[] = {
    {"verAplic", "P22", F::fcTexto, 1, 20, 1, {}, Membro<&G::verAplic>()},
    {"nProtEvento", "P23", F::fcTexto, 15, 17, 1, {}, Membro<&G::nProtEvento>()},
};
constexpr Campo kCancGenerico[] = {
    {"cOrgaoAutor", "HP20", F::fcInteiro, 1, 2, 1, {}, Membro<&G::cOrgaoAutor>()},
    {"verAplic", "P21", F::fcTexto, 1, 20, 1, {}, Membro<&G::verAplic>()},
    {"tpEventoAut", "HP22", F::fcTexto, 6, 6, 1, {}, Membro<&G::tpEventoAut>()},
    {"nProtEvento", "HP23", F::fcTexto, 15, 17, 1, {}, Membro<&G::nProtEvento>()},
};

struct TLeiauteDetalhe {
  E Tipo;
  std::string_view IdDescricao;
  std::span<const Campo> Campos;
};

constexpr TLeiauteDetalhe kDetalhes[] = {
    {E::teCCe, "HP19", kCCe},
    {E::teCancelamento, "HP19", kCancelamento},
    {E::teManifDestConfirmacao, "HP19", {}},
    {E::teManifDestCiencia, "HP19", {}},
    {E::teManifDestDesconhecimento, "HP19", kDesconhecimento},
    {E::teManifDestOperNaoRealizada, "HP19", kOperNaoRealizada},
    {E::tePedProrrog1, "HP19", kPedProrrog},
    {E::tePedProrrog2, "HP19", kPedProrrog},
    {E::teCanPedProrrog1, "HP19", kCanPedProrrog},
    {E::teCanPedProrrog2, "HP19", kCanPedProrrog},
    {E::teCancSubst, "HP19", kCancSubst},
    {E::teEPECNFe, "HP19", kEPEC},
    {E::teComprEntregaNFe, "HP19", kComprEntrega},
    {E::teCancComprEntregaNFe, "HP19", kCancComprEntrega},
    {E::teAtorInteressadoNFe, "HP19", kAtorInteressado},
    {E::teInsucessoEntregaNFe, "HP19", kInsucessoEntrega},
    {E::teCancInsucessoEntregaNFe, "HP19", kCancInsucessoEntrega},
    {E::teConcFinanceira, "P19", kConcFinanceira},
    {E::teCancConcFinanceira, "P19", kCancConcFinanceira},
    {E::teCancGenerico, "HP19", kCancGenerico},
};

const TLeiauteDetalhe* Detalhe(E ATipo) {
  for (const TLeiauteDetalhe& d : kDetalhes)
    if (d.Tipo == ATipo) return &d;
  return nullptr;
}

bool ManifestacaoDestinatario(E t) {
  return t == E::teManifDestConfirmacao || t == E::teManifDestCiencia || t == E::teManifDestDesconhecimento ||
         t == E::teManifDestOperNaoRealizada;
}

// The types written with the accents kept (the switch stays off).
bool MantemAcentos(E t) { return t == E::teAtorInteressadoNFe || t == E::teCancConcFinanceira || EventoDaReforma(t); }

// The file name's types: by batch number or by the first event's key.
struct TNomeArquivo {
  E Tipo;
  bool PorLote;
  std::string_view Sufixo;
};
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

bool EventoDaReforma(E ATipo) {
  return static_cast<int>(ATipo) >= static_cast<int>(E::tePagIntegLibCredPresAdq) &&
         static_cast<int>(ATipo) <= static_cast<int>(E::teAtualizacaoDataPrevisaoEntrega);
}

std::unique_ptr<TVozuXmlWriterOptions> TEventoNFe::CreateOptions() {
  return std::make_unique<TVozuXmlWriterOptions>();
}

void TEventoNFe::Anexar(TVozuXmlNode& APai, std::unique_ptr<TVozuXmlNode> AFilho) {
  if (AFilho) APai.AppendChild(std::move(AFilho));
}

bool TEventoNFe::GerarXml() {
  ListaDeAlertas().Clear();
  TVozuXmlDocument& doc = Document();
  doc.Clear();
  std::unique_ptr<TVozuXmlNode> raiz = doc.CreateElement("envEvento", cNameSpaceNFe);
  raiz->SetAttribute("versao", Versao);
  TVozuXmlNode* envEvento = raiz.get();
  doc.SetRoot(std::move(raiz));
  Anexar(*envEvento, AddCampo(F::fcInteiro, "#1", "idLote", 1, 15, 1, TVariant(idLote), "Numero do Lote"));
  for (int i = 0; i < Evento.Count(); ++i) Anexar(*envEvento, GerarEvento(*Evento.Items(i)));
  if (Evento.Count() > 20) AdicionarAlerta("#1", "evento", "", std::string(cMaximo) + "20");
  Xml = vero::foundation::ChangeLineBreak(envEvento->OuterXml(), "");
  return true;
}

std::unique_ptr<TVozuXmlNode> TEventoNFe::GerarEvento(TInfEventoCollectionItem& AItem) {
  TInfEvento& ev = AItem.InfEvento;
  std::string seq = std::to_string(ev.nSeqEvento);
  if (seq.size() < 2) seq.insert(0, 2 - seq.size(), '0');
  ev.Id = "ID" + ev.TipoEvento() + ExtrairChaveAcesso(ev.chNFe) + seq;
  if (ev.Id.size() < 54) AdicionarAlerta("HP07", "ID", "", "ID de Evento inválido");
  std::unique_ptr<TVozuXmlNode> evento = Document().CreateElement("evento", cNameSpaceNFe);
  evento->SetAttribute("versao", Versao);
  evento->AppendChild(GerarInfEvento(ev));
  if (!AItem.signature.URI.empty()) evento->AppendChild(GerarSignature(AItem.signature));
  return evento;
}

std::unique_ptr<TVozuXmlNode> TEventoNFe::GerarInfEvento(TInfEvento& ev) {
  std::unique_ptr<TVozuXmlNode> inf = CreateElement("infEvento");
  inf->SetAttribute("Id", ev.Id);
  Anexar(*inf, AddCampo(F::fcInteiro, "HP08", "cOrgao", 1, 2, 1, TVariant(ev.GetcOrgao())));
  Anexar(*inf, AddCampo(F::fcTexto, "HP09", "tpAmb", 1, 1, 1, TVariant(VozuDFeConversao::TipoAmbienteToStr(ev.tpAmb)),
                        "Identificação do Ambiente"));

  std::string documento = vero::foundation::OnlyCPFCNPJAlphaNum(ev.CNPJ);
  if (documento.empty()) documento = ExtrairCNPJCPFChaveAcesso(ev.chNFe);
  // Series 910 to 969 are those of notes issued by a person (CPF).
  const int serie = ExtrairSerieChaveAcesso(ev.chNFe);
  if (documento.size() == 14 && serie >= 910 && serie <= 969 && !ManifestacaoDestinatario(ev.tpEvento))
    documento = documento.substr(3);
  if (documento.size() == 14) {
    Anexar(*inf, AddCampo(F::fcTexto, "HP10", "CNPJ", 14, 14, 1, TVariant(documento), dsc_cnpj));
    if (!vero::foundation::ValidarCNPJ(documento).empty()) AdicionarAlerta("HP10", "CNPJ", dsc_cnpj, err_msg_invalido);
  } else {
    Anexar(*inf, AddCampo(F::fcTexto, "HP11", "CPF", 11, 11, 1, TVariant(documento), dsc_cpf));
    if (!vero::foundation::ValidarCPF(documento).empty()) AdicionarAlerta("HP11", "CPF", dsc_cpf, err_msg_invalido);
  }

  Anexar(*inf, AddCampo(F::fcTexto, "HP12", "chNFe", 44, 44, 1, TVariant(ev.chNFe), "Chave do DFe"));
  if (!ValidarChaveAcesso(ev.chNFe)) AdicionarAlerta("HP12", "chNFe", "", "Chave de NF-e inválida");
  Anexar(*inf, AddCampo(F::fcTexto, "HP13", "dhEvento", 1, 50, 1,
                        TVariant(DataHoraUTC(ev.dhEvento, vero::foundation::CodigoUFparaUF(ev.GetcOrgao())))));
  Anexar(*inf, AddCampo(F::fcInteiro, "HP14", "tpEvento", 6, 6, 1, TVariant(ev.TipoEvento())));
  Anexar(*inf, AddCampo(F::fcInteiro, "HP15", "nSeqEvento", 1, 2, 1, TVariant(ev.nSeqEvento)));
  Anexar(*inf, AddCampo(F::fcTexto, "HP16", "verEvento", 1, 4, 1, TVariant(Versao)));

  // Once off, the accent switch stays off for this writer.
  if (MantemAcentos(ev.tpEvento)) Opcoes().RetirarAcentos = false;
  Anexar(*inf, GerarDetEvento(ev));
  return inf;
}

std::unique_ptr<TVozuXmlNode> TEventoNFe::GerarDetEvento(const TInfEvento& ev) {
  const TLeiauteDetalhe* leiaute = Detalhe(ev.tpEvento);
  const bool reforma = EventoDaReforma(ev.tpEvento);
  if (leiaute == nullptr && !reforma) return nullptr;
  const TDetEvento& det = ev.detEvento;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("detEvento");
  no->SetAttribute("versao", Versao);
  if (reforma) {
    GerarDetEventoReforma(ev, *no);
    return no;
  }
  Anexar(*no, AddCampo(F::fcTexto, leiaute->IdDescricao, "descEvento", 4, 60, 1, TVariant(ev.DescricaoEvento())));
  for (const Campo& c : leiaute->Campos) Anexar(*no, GerarCampo(*this, c, det));

  switch (ev.tpEvento) {
    case E::tePedProrrog1:
    case E::tePedProrrog2:
      for (int i = 0; i < det.itemPedido.Count(); ++i) {
        const TitemPedidoCollectionItem& item = *det.itemPedido.Items(i);
        std::unique_ptr<TVozuXmlNode> g = CreateElement("itemPedido");
        g->SetAttribute("numItem", std::to_string(item.numItem));
        Anexar(*g, AddCampo(F::fcDecimal2, "HP22", "qtdeItem", 1, 15, 1, TVariant(item.qtdeItem.ToDouble())));
        no->AppendChild(std::move(g));
      }
      if (det.itemPedido.Count() > 990) AdicionarAlerta("#1", "itemPedido", "", std::string(cMaximo) + "990");
      break;
    case E::teCancSubst:
      if (!ValidarChaveAcesso(det.chNFeRef)) AdicionarAlerta("HP31", "chNFeRef", "", "Chave de NF-e Refenciada inválida");
      break;
    case E::teEPECNFe: {
      const std::string modelo = ExtrairChaveAcesso(ev.chNFe).substr(std::min<size_t>(20, ExtrairChaveAcesso(ev.chNFe).size()), 2);
      const TDestinatario& d = det.dest;
      auto identificacao = [&](TVozuXmlNode& g) {
        if (!d.idEstrangeiro.empty() || d.UF == "EX") {
          Anexar(g, AddCampo(F::fcTexto, "HP30", "idEstrangeiro", 5, 20, 1, TVariant(d.idEstrangeiro)));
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
      auto valor = [&](std::string_view id, std::string_view tag, const vero::rtl::Currency& v, std::string_view desc) {
        return AddCampo(F::fcDecimal2, id, tag, 1, 15, 1, TVariant(v.ToDouble()), desc);
      };
      if (modelo == "55") {
        std::unique_ptr<TVozuXmlNode> g = CreateElement("dest");
        Anexar(*g, AddCampo(F::fcTexto, "HP27", "UF", 2, 2, 1, TVariant(d.UF)));
        identificacao(*g);
        Anexar(*g, AddCampo(F::fcTexto, "HP31", "IE", 2, 14, 0, TVariant(d.IE)));
        Anexar(*g, valor("HP32", "vNF", det.vNF, "Valor Total do DF-e"));
        Anexar(*g, valor("HP33", "vICMS", det.vICMS, "Valor do ICMS"));
        Anexar(*g, valor("HP34", "vST", det.vST, "Valor TOTAL Icms substituição Tributária"));
        no->AppendChild(std::move(g));
      } else {
        if (!d.UF.empty() && (!d.CNPJCPF.empty() || !d.idEstrangeiro.empty())) {
          std::unique_ptr<TVozuXmlNode> g = CreateElement("dest");
          Anexar(*g, AddCampo(F::fcTexto, "HP27", "UF", 2, 2, 1, TVariant(d.UF)));
          identificacao(*g);
          no->AppendChild(std::move(g));
        }
        Anexar(*no, valor("HP32", "vNF", det.vNF, "Valor Total do DF-e"));
        Anexar(*no, valor("HP33", "vICMS", det.vICMS, "Valor do ICMS"));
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
      Anexar(*no, AddCampo(F::fcTexto, "HP27", "tpAutorizacao", 1, 1, 0,
                           TVariant(det.tpAutorizacao == TAutorizacao::taNaoInformar
                                        ? std::string()
                                        : vknConversaoNFe::AutorizacaoToStr(det.tpAutorizacao))));
      if (det.tpAutorizacao == TAutorizacao::taPermite)
        Anexar(*no, AddCampo(F::fcTexto, "HP28", "xCondUso", 1, 255, 1, TVariant(cCondUsoAtor)));
      break;
    case E::teConcFinanceira:
      for (int i = 0; i < det.detPag.Count(); ++i) {
        const TdetPagCollectionItem& p = *det.detPag.Items(i);
        std::unique_ptr<TVozuXmlNode> g = CreateElement("detPag");
        Anexar(*g, AddCampo(F::fcTexto, "P22", "indPag", 1, 1, 0, TVariant(vknConversaoNFe::IndPagToStr(p.indPag)),
                            "Indicador da forma de pagamento"));
        Anexar(*g, AddCampo(F::fcTexto, "P23", "tPag", 2, 2, 1, TVariant(vknConversaoNFe::FormaPagamentoToStr(p.tPag)),
                            "Forma de Pagamento"));
        Anexar(*g, AddCampo(F::fcTexto, "P24", "xPag", 2, 60, 0, TVariant(p.xPag), "Descrição da forma de Pagamento"));
        Anexar(*g, AddCampo(F::fcDecimal2, "P25", "vPag", 1, 15, 1, TVariant(p.vPag.ToDouble()), "Valor do Pagamento"));
        Anexar(*g, AddCampo(F::fcData, "P26", "dPag", 10, 10, 1, TVariant::DataHora(p.dPag),
                            "Data de pagamento do Documento de Arrecadação"));
        if (!p.CNPJPag.empty() || !p.UFPag.empty()) {
          Anexar(*g, AddCampo(F::fcTexto, "P28", "CNPJPag", 14, 14, 1, TVariant(p.CNPJPag),
                              "CNPJ Transacional do Pagamento"));
          Anexar(*g, AddCampo(F::fcTexto, "P29", "UFPag", 2, 2, 1, TVariant(p.UFPag),
                              "UF do CNPJ do estabelecimento onde o pagamento foi processado/transacionado/recebido"));
        }
        Anexar(*g, AddCampo(F::fcTexto, "P30", "CNPJIF", 14, 14, 0, TVariant(p.CNPJIF),
                            "CNPJ da instituição financeira, de pagamento, adquirente ou subadquirente."));
        Anexar(*g, AddCampo(F::fcTexto, "P31", "tBand", 2, 2, 0,
                            TVariant(vknConversaoNFe::BandeiraCartaoToStr(p.tBand)), "Bandeira da Operadora de Cartão"));
        Anexar(*g, AddCampo(F::fcTexto, "P32", "cAut", 1, 128, 0, TVariant(p.cAut), "Número da Autorização"));
        if (!p.CNPJReceb.empty() || !p.UFReceb.empty()) {
          Anexar(*g, AddCampo(F::fcTexto, "P28", "CNPJReceb", 14, 14, 1, TVariant(p.CNPJReceb),
                              "CNPJ do beneficiário do pagamento"));
          Anexar(*g, AddCampo(F::fcTexto, "P29", "UFReceb", 2, 2, 1, TVariant(p.UFReceb),
                              "UF do CNPJ do estabelecimento beneficiário do pagamento."));
        }
        no->AppendChild(std::move(g));
      }
      if (det.detPag.Count() > 100) AdicionarAlerta("#1", "dePag", "", std::string(cMaximo) + "100");
      break;
    default:
      break;
  }
  return no;
}

std::string TEventoNFe::ObterNomeArquivo(E tpEvento) const {
  for (const TNomeArquivo& n : kNomesArquivo) {
    if (n.Tipo != tpEvento) continue;
    if (n.PorLote) return std::to_string(idLote) + std::string(n.Sufixo);
    return IdParaNomeArquivo(Evento.Items(0)->InfEvento.chNFe, 44) + std::string(n.Sufixo);
  }
  throw EventoException("Obter nome do arquivo de Evento não Implementado!");
}

}  // namespace vero::documents::nfe
