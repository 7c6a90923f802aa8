"""Describes a stored message with Python's email package: the interesting
header fields, then one line per MIME part, indented by depth."""
import email
import email.policy
import hashlib
import sys

msg = email.message_from_bytes(open(sys.argv[1], "rb").read(), policy=email.policy.default)
for h in ("From", "To", "CC", "Subject", "Reply-To", "X-Mailer", "X-Priority",
          "Return-Receipt-To", "Disposition-Notification-To", "BCC"):
    if msg[h] is not None:
        print(f"{h}: {msg[h]}")
custom = [k for k in msg.keys() if k in ("Return-Receipt-To", "Disposition-Notification-To")]
print("ordem:", ",".join(custom))


def parte(p, nivel):
    ind = "  " * nivel
    if p.is_multipart():
        print(f"{ind}{p.get_content_type()}")
        for s in p.iter_parts():
            parte(s, nivel + 1)
        return
    linha = (f"{ind}{p.get_content_type()} disp={p.get_content_disposition()} "
             f"cte={p['Content-Transfer-Encoding']} desc={p['Content-Description']}")
    if p.get_filename():
        linha += f" file={p.get_filename()}"
    if p["Content-ID"]:
        linha += f" cid={p['Content-ID']}"
    if p.get_content_maintype() == "text":
        linha += f" charset={p.get_content_charset()} texto={p.get_content()!r}"
    else:
        dados = p.get_payload(decode=True)
        linha += f" bytes={len(dados)} sha1={hashlib.sha1(dados).hexdigest()[:12]}"
    print(linha)


parte(msg, 0)
