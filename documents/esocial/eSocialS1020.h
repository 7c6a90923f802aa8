/*
 * Describes one tax unit as nested data objects and the event that writes and loads them.
 * TInfoLotacao separates the identification from the data, so that the base class can ask for each
 * through its own override. Within the data, the contractor and port-operator blocks are plain
 * members that always exist; their content tells the writer whether to emit them. The court
 * processes sit two levels down, under the FPAS block, and follow it in the XML.
 */
#pragma once
// The employer's tax units (lotações), each by its code and validity: type
// and registration, FPAS and the other entities' codes with their court
// processes, the contractor of partial works and the port-operator rates.

#include <string>

#include "documents/esocial/eSocialEventoTabela.h"
#include "documents/esocial/eSocialModelo.h"
#include "documents/esocial/eSocialModeloFolha.h"

namespace vero::documents::esocial::s1020 {

struct TIdeLotacao {
  std::string codLotacao;
  std::string iniValid;
  std::string fimValid;
};

// nrProc holds the process number, codSusp the suspension code.
struct TProcJudTerceiroCollectionItem : TProcesso {
  std::string codTerc;
};

class TProcJudTerceiroCollection : public TListaeSocial<TProcJudTerceiroCollectionItem> {
 public:
  TProcJudTerceiroCollectionItem& GetItem(int AIndex) { return Items(AIndex); }
};

// Wraps the list because the XML has an outer infoProcJudTerceiros group around the repeated
// procJudTerceiro ones.
struct TInfoProcJudTerceiros {
  TProcJudTerceiroCollection procJudTerceiro;
};

class TFPasLotacao {
 public:
  std::string fpas;
  std::string codTercs;
  std::string codTercsSusp;
  VERO_ESOCIAL_PARTE(TInfoProcJudTerceiros, infoProcJudTerceiros)
};

// Both types start at a valid code, so they cannot show whether the block is in use. The numbers
// do: an empty nrInscContrat drops the group, an empty nrInscProp drops the owner's two fields.
struct TInfoEmprParcial {
  tpTpInscContratante tpInscContrat = tpTpInscContratante::ticCNPJ;
  std::string nrInscContrat;
  tpTpInscProprietario tpInscProp = tpTpInscProprietario::tipCNPJ;
  std::string nrInscProp;
};

struct TdadosOpPort {
  tpAliqRat aliqRat = tpAliqRat::arat1;
  // Zero means that the block is not used; the rate alone, which starts at arat1, does not cause
  // the group to be written.
  double fap = 0;
};

class TDadosLotacao {
 public:
  // A two-digit number kept as text.
  std::string tpLotacao;
  tpTpInsc tpInsc = tpTpInsc::tiCNPJ;
  std::string nrInsc;
  TFPasLotacao fpasLotacao;
  TInfoEmprParcial infoEmprParcial;
  TdadosOpPort dadosOpPort;
};

class TInfoLotacao {
 public:
  TIdeLotacao ideLotacao;
  VERO_ESOCIAL_PARTE(TDadosLotacao, dadosLotacao)
  VERO_ESOCIAL_PARTE(TIdePeriodo, novaValidade)
};

class TevtTabLotacao : public TeSocialEventoTabela {
 public:
  using TeSocialEventoTabela::TeSocialEventoTabela;

  TInfoLotacao infoLotacao;

  void GerarIdeLotacao(TGruposeSocial& AGrupos);
  void GerarDadosLotacao(TGruposeSocial& AGrupos);
  void GerarFPasLotacao(TGruposeSocial& AGrupos);
  void GerarInfoProcJudTerceiros(TGruposeSocial& AGrupos);
  void GerarInfoEmprParcial(TGruposeSocial& AGrupos);
  void GerarDadosOpPort(TGruposeSocial& AGrupos);

 protected:
  TQuadroTabela Quadro() const override { return {"evtTabLotacao", "infoLotacao", true}; }
  // The protected overrides are the base's way in, and the public Gerar methods do the work, so a
  // single group can also be generated directly.
  void GerarIdentificacao(TGruposeSocial& AGrupos) override { GerarIdeLotacao(AGrupos); }
  void GerarDados(TGruposeSocial& AGrupos) override { GerarDadosLotacao(AGrupos); }
  const TIdePeriodo* NovaValidadeExistente() const override { return NovaValidadeDe(infoLotacao); }
  // Gives a writable period, for a caller that is about to fill it; the const override above
  // answers with a pointer instead, which allows for having none.
  TIdePeriodo& NovaValidadeCriada() override { return infoLotacao.novaValidade(); }
  void LerIdentificacaoIni(const vero::rtl::TCustomIniFile& AIni) override;
  void LerDadosIni(const vero::rtl::TCustomIniFile& AIni) override;
};

class TS1020CollectionItem {
 public:
  // The owner is passed straight on to the event, which is built together with the item and lives
  // as long as it does.
  explicit TS1020CollectionItem(vero::rtl::TComponent* AOwner) : fEvento(AOwner) {}
  TTipoEvento TipoEvento = TTipoEvento::teS1020;
  TevtTabLotacao& EvtTabLotacao() { return fEvento; }
  TeSocialEvento& Evento() { return fEvento; }

 private:
  TevtTabLotacao fEvento;
};

class TS1020Collection : public TeSocialLista<TS1020CollectionItem> {
 public:
  using TeSocialLista::TeSocialLista;
  TS1020CollectionItem& GetItem(int AIndex) { return Items(AIndex); }
};

}  // namespace vero::documents::esocial::s1020
