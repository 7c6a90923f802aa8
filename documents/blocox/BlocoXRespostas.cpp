/*
 * Turns the service's XML answers into the fields and lists of the answer objects. Each LerXml
 * opens its root through Raiz and gives up with false when it is missing; LerValores then fills an
 * object from a table of tags, and Repetidos adds one list item per repeated element. Levels nest:
 * a search at one level looks inside the group opened one level above, while LerValores reads from
 * the group opened last. A group's own values are therefore read before its children are opened.
 */
#include "documents/blocox/BlocoXRespostas.h"

#include <span>
#include <string_view>

#include "documents/core/xml/CamposLeitor.h"
#include "documents/core/xml/DescricaoCampo.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::blocox {

namespace {

using F = TFormatoCampo;

// Fills only what LerValores uses: the tag, the kind to read and the setter. Widths, occurrences
// and version bounds keep their defaults, as they play no part in reading here.
template <typename G>
constexpr TDescricaoCampo<G> Valor(std::string_view tag, TFormatoCampo formato, TMembroCampo<G> membro) {
  TDescricaoCampo<G> c;
  c.Tag = tag;
  c.Formato = formato;
  c.Membro = membro;
  return c;
}

// A Boolean read from the element's raw text.
template <auto M>
constexpr TMembroCampo<descricao::GrupoDe<M>> Logico() {
  using G = descricao::GrupoDe<M>;
  // The getter is null because these rows are only read, never written. The setter receives the
  // element's raw text and leaves the decision to TransmiteEstoqueDeTexto, so the rows using it
  // must have the kind fcEspecial.
  return {nullptr, [](G& g, const TVariant& v) { g.*M = TransmiteEstoqueDeTexto(v.AsString()); }};
}

// The answers' own kinds are the reader's: the raw kind stays raw here,
// where the shared walker would read it as decoded text.
template <typename G>
void LerValores(TLeitor& L, G& grupo, std::span<const TDescricaoCampo<G>> campos) {
  // The setter runs for each row whether or not the element was found, so a field takes whatever
  // the reader returns for an absent one. Callers name G explicitly because a plain array converts
  // to the span but cannot be used to deduce its type.
  for (const TDescricaoCampo<G>& c : campos) c.Membro.Atribuir(grupo, L.LerCampo(c.Formato, c.Tag));
}

// The whole text as the current group, then the root at level 1.
bool Raiz(TLeitor& L, std::string_view raiz) {
  // Starting from the full text keeps a group left open by an earlier read from narrowing the
  // search for the root.
  L.SetGrupo(L.Arquivo());
  return Grupo(L, 1, raiz);
}

template <typename TLista, typename FItem>
void Repetidos(TLeitor& L, int nivel, std::string_view tag, TLista& lista, FItem lerItem) {
  // Occurrences count from 1 and the loop ends at the first one not found: with two elements, n =
  // 1 and 2 each add an item and n = 3 stops. An item is created only after its element is found,
  // so no empty item is left at the end. The list is not cleared first; items join those already
  // there.
  for (int n = 1; Grupo(L, nivel, tag, n); ++n) lerItem(*lista.New());
}

using Transmitir = TRetTransmitirBlocoX;
constexpr TDescricaoCampo<Transmitir> cTransmitir[] = {
    Valor("Recibo", F::fcTexto, Membro<&Transmitir::Recibo>()),
    Valor("SituacaoProcessamentoCodigo", F::fcInteiro, Membro<&Transmitir::SituacaoProcCod>()),
    Valor("SituacaoProcessamentoDescricao", F::fcTexto, Membro<&Transmitir::SituacaoProcStr>()),
    Valor("Mensagem", F::fcTexto, Membro<&Transmitir::Mensagem>()),
};

using Manutencao = TRetManutencaoBlocoX;
// Two code and description pairs that are easily confused: SituacaoOperacao goes to the Oper
// fields and SituacaoProcessamento to the Proc fields.
constexpr TDescricaoCampo<Manutencao> cManutencao[] = {
    Valor("SituacaoOperacaoCodigo", F::fcInteiro, Membro<&Manutencao::SituacaoOperCod>()),
    Valor("SituacaoOperacaoDescricao", F::fcTexto, Membro<&Manutencao::SituacaoOperStr>()),
    Valor("Recibo", F::fcTexto, Membro<&Manutencao::Recibo>()),
    Valor("SituacaoProcessamentoCodigo", F::fcInteiro, Membro<&Manutencao::SituacaoProcCod>()),
    Valor("SituacaoProcessamentoDescricao", F::fcTexto, Membro<&Manutencao::SituacaoProcStr>()),
};

using Download = TRetDownloadBlocoX;
// Arquivo is stored as the text read from the element; nothing here unpacks or decodes it.
constexpr TDescricaoCampo<Download> cDownload[] = {
    Valor("SituacaoOperacaoCodigo", F::fcInteiro, Membro<&Download::SituacaoOperCod>()),
    Valor("SituacaoOperacaoDescricao", F::fcTexto, Membro<&Download::SituacaoOperStr>()),
    Valor("Recibo", F::fcTexto, Membro<&Download::Recibo>()),
    Valor("Arquivo", F::fcTexto, Membro<&Download::Arquivo>()),
};

using Historico = TRetConsHistBlocoX;
constexpr TDescricaoCampo<Historico> cHistorico[] = {
    Valor("SituacaoOperacaoCodigo", F::fcInteiro, Membro<&Historico::SituacaoOperCod>()),
    Valor("SituacaoOperacaoDescricao", F::fcTexto, Membro<&Historico::SituacaoOperStr>()),
    Valor("Recibo", F::fcTexto, Membro<&Historico::Recibo>()),
};

using Evento = TRetEventoBlocoX;
// Date fields use Data in place of Membro, and the kind must match the element: fcDataHora for a
// date with time, fcData for a date alone.
constexpr TDescricaoCampo<Evento> cEvento[] = {
    Valor("Codigo", F::fcInteiro, Membro<&Evento::Codigo>()),
    Valor("Motivo", F::fcTexto, Membro<&Evento::Motivo>()),
    Valor("Descricao", F::fcTexto, Membro<&Evento::Descricao>()),
    Valor("DataHora", F::fcDataHora, Data<&Evento::DataHora>()),
};

using Listar = TRetListarBlocoX;
constexpr TDescricaoCampo<Listar> cListar[] = {
    Valor("SituacaoOperacaoCodigo", F::fcInteiro, Membro<&Listar::SituacaoOperCod>()),
    Valor("SituacaoOperacaoDescricao", F::fcTexto, Membro<&Listar::SituacaoOperStr>()),
    Valor("IE", F::fcTexto, Membro<&Listar::IE>()),
};

using Arquivo = TRetArquivoBlocoX;
constexpr TDescricaoCampo<Arquivo> cArquivo[] = {
    Valor("Recibo", F::fcTexto, Membro<&Arquivo::Recibo>()),
    Valor("HashArquivo", F::fcTexto, Membro<&Arquivo::HashArquivo>()),
    Valor("NumeroFabricacaoEcf", F::fcTexto, Membro<&Arquivo::NumeroFabricacaoEcf>()),
    Valor("DataReferencia", F::fcData, Data<&Arquivo::DataReferencia>()),
    Valor("DataHoraRecepcao", F::fcDataHora, Data<&Arquivo::DataHoraRecepcao>()),
    Valor("DataHoraProcessamento", F::fcDataHora, Data<&Arquivo::DataHoraProcessamento>()),
    Valor("TipoRecepcaoCodigo", F::fcInteiro, Membro<&Arquivo::TipoRecepcaoCodigo>()),
    Valor("TipoRecepcaoDescricao", F::fcTexto, Membro<&Arquivo::TipoRecepcaoDescricao>()),
    Valor("SituacaoProcessamentoCodigo", F::fcInteiro, Membro<&Arquivo::SituacaoProcessamentoCodigo>()),
    Valor("SituacaoProcessamentoDescricao", F::fcTexto, Membro<&Arquivo::SituacaoProcessamentoDescricao>()),
};

using Contribuinte = TRetConsPendContribuinteBlocoX;
constexpr TDescricaoCampo<Contribuinte> cContribuinte[] = {
    Valor("IE", F::fcTexto, Membro<&Contribuinte::IE>()),
    Valor("SituacaoOperacaoCodigo", F::fcInteiro, Membro<&Contribuinte::SituacaoOperCod>()),
    Valor("SituacaoOperacaoDescricao", F::fcTexto, Membro<&Contribuinte::SituacaoOperStr>()),
    Valor("DataInicioObrigacao", F::fcData, Data<&Contribuinte::DataInicioObrigacao>()),
    Valor("TransmiteEstoque", F::fcEspecial, Logico<&Contribuinte::TransmiteEstoque>()),
};

using Ecf = TRetECFBlocoX;
constexpr TDescricaoCampo<Ecf> cEcf[] = {
    Valor("NumeroFabricacaoEcf", F::fcTexto, Membro<&Ecf::NumeroFabricacaoEcf>()),
    Valor("SituacaoPafEcfCodigo", F::fcInteiro, Membro<&Ecf::SituacaoPafEcfCodigo>()),
    Valor("SituacaoPafEcfDescricao", F::fcTexto, Membro<&Ecf::SituacaoPafEcfDescricao>()),
    Valor("QuantidadePendencias", F::fcInteiro, Membro<&Ecf::QuantidadePendencias>()),
    Valor("QuantidadeAvisos", F::fcInteiro, Membro<&Ecf::QuantidadeAvisos>()),
};

using Pendencia = TRetPendenciaBlocoX;
constexpr TDescricaoCampo<Pendencia> cPendencia[] = {
    Valor("Codigo", F::fcInteiro, Membro<&Pendencia::Codigo>()),
    Valor("Descricao", F::fcTexto, Membro<&Pendencia::Descricao>()),
    Valor("Quantidade", F::fcInteiro, Membro<&Pendencia::Quantidade>()),
};

using Recibo = TRetReciboBlocoX;
// The row has the same tag as the repeated group: Repetidos selects the n-th Recibo, and this row
// then reads Recibo from it.
constexpr TDescricaoCampo<Recibo> cRecibo[] = {
    Valor("Recibo", F::fcTexto, Membro<&Recibo::Recibo>()),
};

using Aviso = TRetAvisoBlocoX;
constexpr TDescricaoCampo<Aviso> cAviso[] = {
    Valor("Codigo", F::fcInteiro, Membro<&Aviso::Codigo>()),
    Valor("Descricao", F::fcTexto, Membro<&Aviso::Descricao>()),
};

using Estoques = TRetConsPendContrEstoqueBlocoXCollection;
// These counts belong to the collection object itself, which also holds the stock items, so the
// table is typed on the collection and not on an item.
constexpr TDescricaoCampo<Estoques> cEstoques[] = {
    Valor("QuantidadePendencias", F::fcInteiro, Membro<&Estoques::QuantidadePendencias>()),
    Valor("QuantidadeAvisos", F::fcInteiro, Membro<&Estoques::QuantidadeAvisos>()),
};

using Estoque = TRetConsPendContrEstoqueBlocoX;
constexpr TDescricaoCampo<Estoque> cEstoque[] = {
    Valor("DataReferencia", F::fcData, Data<&Estoque::DataReferencia>()),
};

using Desenvolvedor = TRetConsPendDesenvolvedorPafEcfBlocoX;
constexpr TDescricaoCampo<Desenvolvedor> cDesenvolvedor[] = {
    Valor("SituacaoOperacaoCodigo", F::fcInteiro, Membro<&Desenvolvedor::SituacaoOperCod>()),
    Valor("SituacaoOperacaoDescricao", F::fcTexto, Membro<&Desenvolvedor::SituacaoOperStr>()),
};

using Estabelecimento = TRetEstabelecimentoBlocoX;
// This answer spells the start date with a lower-case i.
constexpr TDescricaoCampo<Estabelecimento> cEstabelecimento[] = {
    Valor("IE", F::fcTexto, Membro<&Estabelecimento::IE>()),
    Valor("NomeEmpresarial", F::fcTexto, Membro<&Estabelecimento::NomeEmpresarial>()),
    Valor("DatainicioObrigacao", F::fcData, Data<&Estabelecimento::DataInicioObrigacao>()),
    Valor("TransmiteEstoque", F::fcEspecial, Logico<&Estabelecimento::TransmiteEstoque>()),
    Valor("QuantidadePendencias", F::fcInteiro, Membro<&Estabelecimento::QuantidadePendencias>()),
    Valor("QuantidadeAvisos", F::fcInteiro, Membro<&Estabelecimento::QuantidadeAvisos>()),
};

// The pendencies (with their receipts) and notices of an "Ecf" or an
// "Estoque" read at level 3.
void LerPendenciasEAvisos(TLeitor& L, TRetPendenciaBlocoXCollection& APendencias,
                          TRetAvisoBlocoXCollection& AAvisos) {
  // The caller must have just opened its level 3 element, since level 4 is searched inside it. The
  // path down is Pendencias 4, Pendencia 5, Recibos 6, Recibo 7. Avisos starts again from level 4,
  // so the deeper reads do not affect it.
  if (Grupo(L, 4, "Pendencias"))
    Repetidos(L, 5, "Pendencia", APendencias, [&L](Pendencia& p) {
      // Must come before Recibos is opened, which would make that deeper group the one LerValores
      // reads from.
      LerValores<Pendencia>(L, p, cPendencia);
      if (Grupo(L, 6, "Recibos"))
        Repetidos(L, 7, "Recibo", p.Recibos, [&L](Recibo& r) { LerValores<Recibo>(L, r, cRecibo); });
    });
  if (Grupo(L, 4, "Avisos"))
    Repetidos(L, 5, "Aviso", AAvisos, [&L](Aviso& a) { LerValores<Aviso>(L, a, cAviso); });
}

}  // namespace

// Text that is not a Boolean, empty text included, counts as true, so stock is taken as required
// unless the answer clearly says otherwise.
bool TransmiteEstoqueDeTexto(const std::string& ATexto) { return vero::rtl::StrToBoolDef(ATexto, true); }

bool TRetTransmitirBlocoX::LerXml() {
  // With another root the fields stay as they were. Past this point the result is true without
  // checking which elements were present, so true means the answer was recognised, not that the
  // operation succeeded.
  if (!Raiz(fLeitor, "Resposta")) return false;
  LerValores<Transmitir>(fLeitor, *this, cTransmitir);
  return true;
}

bool TRetManutencaoBlocoX::LerXml() {
  if (!Raiz(fLeitor, "RespostaManutencao")) return false;
  LerValores<Manutencao>(fLeitor, *this, cManutencao);
  return true;
}

bool TRetDownloadBlocoX::LerXml() {
  if (!Raiz(fLeitor, "RespostaDownloadArquivo")) return false;
  LerValores<Download>(fLeitor, *this, cDownload);
  return true;
}

bool TRetConsHistBlocoX::LerXml() {
  TLeitor& L = fLeitor;
  if (!Raiz(L, "RespostaConsultarHistoricoArquivo")) return false;
  LerValores<Historico>(L, *this, cHistorico);
  // Without this group the list simply gains nothing and the read still succeeds.
  if (Grupo(L, 2, "Eventos"))
    Repetidos(L, 3, "Evento", Eventos, [&L](Evento& e) { LerValores<Evento>(L, e, cEvento); });
  return true;
}

bool TRetListarBlocoX::LerXml() {
  TLeitor& L = fLeitor;
  if (!Raiz(L, "RespostaListarArquivos")) return false;
  LerValores<Listar>(L, *this, cListar);
  if (Grupo(L, 2, "Arquivos"))
    Repetidos(L, 3, "Arquivo", Arquivos, [&L](Arquivo& a) { LerValores<Arquivo>(L, a, cArquivo); });
  return true;
}

bool TRetConsPendContribuinteBlocoX::LerXml() {
  TLeitor& L = fLeitor;
  if (!Raiz(L, "RespostaConsultarPendenciasContribuinte")) return false;
  LerValores<Contribuinte>(L, *this, cContribuinte);
  if (Grupo(L, 2, "ReducoesZ"))
    Repetidos(L, 3, "Ecf", ReducoesZ.ECFs, [&L](Ecf& e) {
      LerValores<Ecf>(L, e, cEcf);
      // Runs while this Ecf is still the open level 3 group, so its pendencies and notices go to
      // the right item.
      LerPendenciasEAvisos(L, e.Pendencias, e.Avisos);
    });
  if (Grupo(L, 2, "Estoques")) {
    // The totals are read while Estoques is the open group; once Repetidos moves on to an item,
    // they would be looked for inside that item.
    LerValores<Estoques>(L, Estoque, cEstoques);
    // The full type name is needed because the member Estoque hides the alias of the same name
    // inside this class.
    Repetidos(L, 3, "Estoque", Estoque, [&L](TRetConsPendContrEstoqueBlocoX& e) {
      LerValores<TRetConsPendContrEstoqueBlocoX>(L, e, cEstoque);
      LerPendenciasEAvisos(L, e.Pendencias, e.Avisos);
    });
  }
  return true;
}

bool TRetConsPendDesenvolvedorPafEcfBlocoX::LerXml() {
  TLeitor& L = fLeitor;
  if (!Raiz(L, "RespostaConsultarPendenciasDesenvolvedorPafEcf")) return false;
  LerValores<Desenvolvedor>(L, *this, cDesenvolvedor);
  // Looked for in the whole answer, not inside the root.
  if (Grupo(L, 1, "Estabelecimentos"))
    Repetidos(L, 2, "Estabelecimento", Estabelecimentos,
              [&L](Estabelecimento& e) { LerValores<Estabelecimento>(L, e, cEstabelecimento); });
  return true;
}

}  // namespace vero::documents::blocox
