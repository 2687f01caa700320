#!/usr/bin/zsh -f
# The matches that zsh's completion offers for a command line, one a line, as an interactive zsh
# with the completion system finds them when Tab is pressed at the line's end.
#   ZshCompletions.zsh COMPLETION-FOLDER LINE
# The interactive zsh runs in a pseudo-terminal; compadd is wrapped to print every match it adds,
# except in the calls that only ask which words would match (-A, -O, -D), which add nothing.
zmodload zsh/zpty || exit 77
zpty completing zsh -f -i
setup=(
  'PS1= PROMPT= RPROMPT='
  "fpath=(${(q)1} \$fpath); autoload -Uz compinit; compinit -u -D"
  'zstyle ":completion:*" insert-tab false; zstyle ":completion:*" list-grouped false'
  'compadd() {
     if [[ ${(j: :)@} == *-(A|O|D)\ * ]]; then builtin compadd "$@"; return; fi
     local -a found; builtin compadd -A found "$@"
     local match; for match in $found; do print -r -- "<match>$match"; done
     builtin compadd "$@"
   }'
  'end-of-matches() { print -r -- "<end>"; }; comppostfuncs=(end-of-matches)'
  'bindkey "^I" complete-word'
  'print "<ready>"'
)
for command in $setup; do zpty -w completing "$command"; done
# The command echoed, then its output.
zpty -r -m completing line '*<ready>*<ready>*' || exit 3
zpty -w -n completing "$2"$'\t'
while zpty -r completing line; do
  [[ $line == *'<end>'* ]] && break
  [[ $line == *'<match>'* ]] && print -r -- ${${line#*<match>}%%$'\r'*}
done
zpty -d completing
